#pragma once

// The course in the page: the files the catalogue names are fetched from
// beside the page once the first window is drawn, and written where the
// program opens them (".\Verben\present.dat" is "/Verben/present.dat" in
// the program's in-memory file system, whose current folder is "/"). An
// open of one that is still on its way waits for it; a file that cannot be
// fetched is not there, and the program reports it as on the desktop.
void FetchCourseFiles();
