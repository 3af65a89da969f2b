/* The numbers of the Windows build's icons, bitmaps and manifest. Read by
   the resource compiler as well as by C++ (PictureResources.h names them
   for the dialog backend), so only #define lines here. */
#pragma once

/* The program's icon: the French tricolour, 16 to 256 px. */
#define LEXAMO_IDI_APP 5

/* The faces of the results dialog, each one icon with its 32, 48 and 64 px
   images (100, 150 and 200 percent). */
#define LEXAMO_IDI_FACE_SMILING 108
#define LEXAMO_IDI_FACE_NEUTRAL 109
#define LEXAMO_IDI_FACE_SAD 110

/* The main menu's logo as bitmaps at 100, 150 and 200 percent. */
#define LEXAMO_IDB_LOGO 118
#define LEXAMO_IDB_LOGO_150 218
#define LEXAMO_IDB_LOGO_200 318

/* The manifest: common controls 6.0.0.0, per-monitor DPI awareness (v2). */
#define LEXAMO_ID_MANIFEST 1
