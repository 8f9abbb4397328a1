#include "dialog/sc_isi_dialog.h"

// The dialog table: each line of each dialog is a routine of its own, reached through these two dispatches. A
// selection without a line does only the first step's resets, so the presenter types the previous text again.

Routine sc_isi_dialog::baris_dialog(int id, int ke) {
  switch (id) {
    default: (void)ke; return {};
  }
}

Routine sc_isi_dialog::baris_dialog_berulang(int id, int ke) {
  switch (id) {
    default: (void)ke; return {};
  }
}
