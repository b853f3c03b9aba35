/*
 * Starts the desktop program that runs the board alone, by instantiating the template "demo/scene"
 * and putting EliminateDemo on its top node.
 */
#include "app/eliminate_demo/EliminateDemo.h"
#include "platform/assets/Assets.h"
#include "platform/desktop/Desktop.h"

int main(int argc, char** argv) {
  return RunOnDesktop(argc, argv,
                      {.title = "Tumblesweet board",
                       .description = "Plays any level on the board engine alone, without the game around it.",
                       .folderName = "tumblesweet",
                       .start = [] { Assets::Instantiate("demo/scene")->AddComponent<EliminateDemo>(); }});
}
