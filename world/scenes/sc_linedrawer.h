#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/rendering.h"

class Button;
class Camera;
class FlatArea;
class LineRenderer;
class sc_script_utama;
class sc_tanda_tangan;

// The signature pad: while the primary pointer is held inside its drawing area, one stroke is drawn as a line; its
// confirm button hands over to the signature scene.
class sc_linedrawer : public Component {
 public:
  Color lineColor{0, 0, 0, 1};
  // World units a pointer must travel before it adds a point.
  float minDistanceBetweenPoints = 0.01f;
  FlatArea* drawingArea = nullptr;
  LineRenderer* line = nullptr;
  std::vector<Vec3> linePoints;
  bool isDrawing = false;
  bool drawingFinished = false;
  Object* Button_confirm_TTD = nullptr;
  sc_script_utama* sc_Script_Utama = nullptr;
  sc_tanda_tangan* sc_Tanda_Tangan = nullptr;
  Camera* CameraTTD = nullptr;

  // The confirm button's handler.
  void fungsi_tombol_confirm_TTD();
  // Wipes the stroke a quarter of a second later.
  Routine ResetDrawing();

 protected:
  void on_first_frame() override;
  void on_frame() override;
  void after_frame() override;

 private:
  Vec3 GetMouseWorldPosition() const;
  bool inside(Vec3 point) const;
  void show_line();
};

// Renders a line into a picture, which can become a material or a PNG or JPG file.
class TransferLineTo3D : public Component {
 public:
  LineRenderer* lineToCapture = nullptr;
  int textureWidth = 512;
  int textureHeight = 512;

  // Empty when there is no line to capture.
  std::optional<Pixels> GetLineTexture();
  // A material that shows the line, whose picture lives as long as this component; empty without a line.
  std::optional<Material> CreateMaterialFromLine();
  void SaveLineAsPNG(const std::string& filePath);
  void SaveLineAsJPG(const std::string& filePath, int quality);

 private:
  std::vector<std::unique_ptr<Picture>> pictures_;
};
