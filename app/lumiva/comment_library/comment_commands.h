// The application's comment library commands: New Comment Library (32902)
// and Edit Comments Library... (32905). The delivered menus omit them; they
// run when sent.
#pragma once

namespace ovt::lumiva {

class COVTWINApp;

void installCommentLibraryCommands(COVTWINApp& app);

// A new, untitled library ("NewCommentLib" and a number) in its window.
void NewCommentLibrary();
// A chosen .CLB file in its window; any other name is refused.
void EditCommentLibrary();

}  // namespace ovt::lumiva
