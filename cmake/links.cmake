# The addresses behind the main menu's link buttons. A button whose address is empty is disabled.
foreach(link IN ITEMS STOREFRONT TIPS_1 TIPS_2 MORE_GAMES APP_STORE VIDEOS)
  set(LINK_${link} "" CACHE STRING "An http or https address for the main menu")
  set_property(SOURCE frontend/links.cpp APPEND PROPERTY COMPILE_DEFINITIONS "LINK_${link}=\"${LINK_${link}}\"")
endforeach()
