/*
 * Starts the full game on the desktop: the start callback loads the project settings and StartGame
 * builds the scene.
 */
#include "platform/desktop/Desktop.h"
#include "shell/foundation/StartGame.h"

int main(int argc, char** argv) {
  return RunOnDesktop(
      argc, argv,
      {.title = "Tumblesweet", .description = "A match-3 puzzle game.", .folderName = "tumblesweet", .start = [] {
         StartGame::CreateScene(ProjectSettings::Load());
       }});
}
