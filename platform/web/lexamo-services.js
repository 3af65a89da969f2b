// The page's services: the course files placed into the program's file
// system, the help window, the web site.
mergeInto(LibraryManager.library, {
  $LexamoCourse__deps: ['$FS', '$PATH_FS', '$LexamoPage', '$callUserCallback', '$runtimeKeepalivePush', '$runtimeKeepalivePop'],
  $LexamoCourse: {
    files: [],      // paths relative to the page, "Verben/present.dat"
    pending: {},    // absolute path in the file system -> promise
    started: false,

    absolute: function(path) { return PATH_FS.resolve(path.replace(/\\/g, '/')); },

    // Each file is fetched from beside the page and written where the
    // program opens it; a file that cannot be fetched is not written, and
    // the program finds it missing as on the desktop.
    fetchOne: function(relative) {
      var target = LexamoCourse.absolute(relative);
      return fetch(relative).then(function(response) {
        if (!response.ok) throw new Error(relative + ': ' + response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        FS.mkdirTree(target.substring(0, target.lastIndexOf('/')));
        FS.writeFile(target, new Uint8Array(bytes));
      }).catch(function(error) {
        console.warn('Lexamo: ' + error.message);
      }).then(function() {
        delete LexamoCourse.pending[target];
      });
    },

    start: function() {
      if (LexamoCourse.started) return;
      LexamoCourse.started = true;
      LexamoCourse.files.forEach(function(relative) {
        LexamoCourse.pending[LexamoCourse.absolute(relative)] = LexamoCourse.fetchOne(relative);
      });
    },
  },

  // A course file the page fetches once the first window is drawn.
  lexamo_course_add__deps: ['$LexamoCourse'],
  lexamo_course_add: function(path) {
    LexamoCourse.files.push(LexamoPage.str(path).replace(/\\/g, '/').replace(/^\.\//, ''));
  },

  lexamo_course_start__deps: ['$LexamoCourse'],
  lexamo_course_start: function() {
    // After the frame that shows the first window.
    requestAnimationFrame(function() { setTimeout(LexamoCourse.start, 0); });
  },

  // Returns once path is no course file on its way: at once for any other
  // file, else when its fetch has ended, written or not.
  lexamo_wait_course_file__deps: ['$LexamoCourse', '$Asyncify'],
  lexamo_wait_course_file: function(path) {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!LexamoCourse.started) LexamoCourse.start();
      var waiting = LexamoCourse.pending[LexamoCourse.absolute(LexamoPage.str(path))];
      if (!waiting) {
        wakeUp(0);
        return;
      }
      var root = LexamoPage.root();
      root.inert = true;
      root.classList.add('lexamo-busy');
      runtimeKeepalivePush();
      waiting.then(function() {
        root.inert = false;
        root.classList.remove('lexamo-busy');
        runtimeKeepalivePop();
        callUserCallback(function() { wakeUp(0); });
      });
    });
  },

  $LexamoHelp: {window: null},

  // The help in a second window that the program reuses; 0 when the
  // browser does not open it.
  lexamo_help_open__deps: ['$LexamoHelp', '$LexamoPage'],
  lexamo_help_open: function(url) {
    var help = window.open(LexamoPage.str(url), 'lexamo-help');
    if (!help) return 0;
    LexamoHelp.window = help;
    try { help.focus(); } catch (e) {}
    return 1;
  },

  lexamo_help_close__deps: ['$LexamoHelp'],
  lexamo_help_close: function() {
    var help = LexamoHelp.window;
    LexamoHelp.window = null;
    if (help && !help.closed) help.close();
  },

  lexamo_open_url__deps: ['$LexamoPage'],
  lexamo_open_url: function(url) {
    window.open(LexamoPage.str(url), '_blank', 'noopener');
  },
});
