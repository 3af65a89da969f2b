// The page side of the web backend: each dialog window is a modal layer in
// the page, centred and scaled as a whole to fit the viewport; the layer of
// the innermost modal run is the only one that is not inert. Linked into
// lexamo.js with --js-library; the C++ side is WebDialogWindow.
mergeInto(LibraryManager.library, {
  $LexamoPage__deps: ['malloc', 'free'],
  $LexamoPage: {
    windows: {},       // window id -> {layer, sizer, frame, title, client, menubar, controls[], ...}
    runs: [],          // window ids of the modal runs, innermost last
    ended: false,
    // Touch targets: at least this many CSS pixels tall where the room
    // below a button allows.
    minTarget: 44,
    // A dialog is drawn at most this much larger than at the font's size.
    maxScale: 1.6,
    margin: 8,

    root: function() {
      var root = document.getElementById('lexamo');
      if (!root) {
        root = document.createElement('div');
        root.id = 'lexamo';
        document.body.appendChild(root);
      }
      return root;
    },

    str: function(ptr) { return ptr ? UTF8ToString(ptr) : ''; },

    // A string handed to C++, which frees it.
    alloc: function(text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },

    // The template's font, as the page draws it: the base units of dialog
    // units, measured as each desktop backend measures its font.
    baseUnits: function() {
      var probe = document.createElement('span');
      probe.className = 'lexamo-font lexamo-probe';
      probe.textContent = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
      LexamoPage.root().appendChild(probe);
      var box = probe.getBoundingClientRect();
      probe.remove();
      var width = Math.round(box.width);
      return {x: Math.floor((Math.floor(width / 26) + 1) / 2), y: Math.ceil(box.height)};
    },

    create: function(wid, role) {
      // The page's own text while the program loads goes with the first window.
      document.querySelectorAll('.lexamo-loading').forEach(function(e) { e.remove(); });
      var layer = document.createElement('div');
      layer.className = 'lexamo-layer';
      layer.hidden = true;
      var sizer = document.createElement('div');
      sizer.className = 'lexamo-sizer';
      var frame = document.createElement('div');
      frame.className = 'lexamo-frame lexamo-font';
      frame.setAttribute('role', role);
      frame.setAttribute('aria-modal', 'true');
      frame.setAttribute('aria-labelledby', 'lexamo-title-' + wid);
      var bar = document.createElement('div');
      bar.className = 'lexamo-titlebar';
      var icon = document.createElement('img');
      icon.className = 'lexamo-titleicon';
      icon.alt = '';
      icon.hidden = true;
      var title = document.createElement('h1');
      title.id = 'lexamo-title-' + wid;
      title.className = 'lexamo-title';
      bar.appendChild(icon);
      bar.appendChild(title);
      frame.appendChild(bar);
      sizer.appendChild(frame);
      layer.appendChild(sizer);
      LexamoPage.root().appendChild(layer);
      var w = {id: wid, layer: layer, sizer: sizer, frame: frame, bar: bar, icon: icon, title: title,
               controls: [], shown: false, pendingFocus: null, savedFocus: null, defaultIndex: -1};
      LexamoPage.windows[wid] = w;
      return w;
    },

    // The close box, where the desktop window has one.
    addCloseBox: function(w) {
      var close = document.createElement('button');
      close.type = 'button';
      close.className = 'lexamo-closebox';
      close.setAttribute('aria-label', 'Schließen');
      close.title = 'Schließen';
      close.tabIndex = -1;
      close.textContent = '\u00d7';
      close.addEventListener('click', function() { LexamoEvents.push(w.id, LexamoEvents.Close, 0, false); });
      w.bar.appendChild(close);
    },

    setClient: function(w, client, width, height) {
      client.classList.add('lexamo-client');
      client.style.width = width + 'px';
      client.style.height = height + 'px';
      // As wide as the client area, whatever the length of the title.
      w.frame.style.width = width + 'px';
      w.frame.appendChild(client);
      w.client = client;
    },

    // Scales the frame as a whole so that it fits the viewport: smaller on a
    // phone, larger on a wide screen, the layout kept.
    fit: function(w) {
      if (!w.shown) return;
      w.frame.style.transform = '';
      var width = w.frame.offsetWidth, height = w.frame.offsetHeight;
      var room = document.documentElement.clientWidth - 2 * LexamoPage.margin;
      var roomHeight = window.innerHeight - 2 * LexamoPage.margin;
      var scale = Math.min(room / width, roomHeight / height, LexamoPage.maxScale);
      // Too low a window scales by its width only and scrolls up and down.
      if (scale < 0.75 * Math.min(room / width, LexamoPage.maxScale))
        scale = Math.min(room / width, LexamoPage.maxScale);
      w.scale = scale;
      w.frame.style.transform = 'scale(' + scale + ')';
      w.sizer.style.width = Math.floor(width * scale) + 'px';
      w.sizer.style.height = Math.floor(height * scale) + 'px';
      LexamoControls.growTargets(w, scale);
    },

    fitAll: function() {
      for (var wid in LexamoPage.windows) LexamoPage.fit(LexamoPage.windows[wid]);
    },

    show: function(w) {
      w.shown = true;
      w.layer.hidden = false;
      LexamoPage.fit(w);
      LexamoPage.arrange();
    },

    hide: function(w) {
      if (w.frame.contains(document.activeElement)) w.savedFocus = document.activeElement;
      w.shown = false;
      w.layer.hidden = true;
      LexamoPage.arrange();
    },

    top: function() {
      for (var i = LexamoPage.runs.length - 1; i >= 0; --i) {
        var w = LexamoPage.windows[LexamoPage.runs[i]];
        if (w && w.shown) return w;
      }
      return null;
    },

    // Everything but the innermost run's window is inert; the layers stack
    // in the order of the runs; the page's title is the running window's.
    arrange: function() {
      var top = LexamoPage.top();
      var below = false;
      for (var i = 0; i < LexamoPage.runs.length; ++i) {
        var w = LexamoPage.windows[LexamoPage.runs[i]];
        if (!w) continue;
        w.layer.style.zIndex = String(10 + i);
        w.layer.classList.toggle('lexamo-over', below && w === top);
        if (w.shown) below = true;
      }
      for (var wid in LexamoPage.windows) {
        var other = LexamoPage.windows[wid];
        other.layer.inert = other !== top;
      }
      if (top) document.title = top.title.textContent;
    },

    focusIn: function(w) {
      var target = w.pendingFocus || w.savedFocus;
      w.pendingFocus = null;
      w.savedFocus = null;
      if (target && target.isConnected && !target.closest('[hidden]')) {
        target.focus();
      } else if (!w.frame.contains(document.activeElement)) {
        w.frame.tabIndex = -1;
        w.frame.focus();
      }
    },

    runBegin: function(w) {
      var previous = LexamoPage.top();
      if (previous && previous.frame.contains(document.activeElement)) previous.savedFocus = document.activeElement;
      LexamoPage.runs.push(w.id);
      LexamoPage.show(w);
      LexamoPage.focusIn(w);
    },

    runEnd: function(w) {
      var at = LexamoPage.runs.lastIndexOf(w.id);
      if (at >= 0) LexamoPage.runs.splice(at, 1);
      w.savedFocus = null;
      LexamoPage.hide(w);
      var top = LexamoPage.top();
      if (top) LexamoPage.focusIn(top);
    },

    // Where the program has ended: the page says so and offers a new start.
    showEnded: function() {
      if (LexamoPage.ended) return;
      LexamoPage.ended = true;
      LexamoPage.runs = [];
      var root = LexamoPage.root();
      while (root.firstChild) root.firstChild.remove();
      LexamoPage.windows = {};
      var page = document.createElement('main');
      page.className = 'lexamo-ended';
      var heading = document.createElement('h1');
      heading.textContent = 'Lexamo wurde beendet.';
      var text = document.createElement('p');
      text.textContent = 'Sie können dieses Fenster schließen oder Lexamo neu starten.';
      var again = document.createElement('button');
      again.type = 'button';
      again.textContent = 'Lexamo neu starten';
      again.addEventListener('click', function() { location.reload(); });
      page.appendChild(heading);
      page.appendChild(text);
      page.appendChild(again);
      root.appendChild(page);
      document.title = 'Lexamo – beendet';
      again.focus();
    },
  },

  lexamo_base_units__deps: ['$LexamoPage'],
  lexamo_base_units: function(out) {
    var units = LexamoPage.baseUnits();
    HEAP32[out >> 2] = units.x;
    HEAP32[(out >> 2) + 1] = units.y;
  },

  lexamo_window_destroy__deps: ['$LexamoPage'],
  lexamo_window_destroy: function(wid) {
    var w = LexamoPage.windows[wid];
    if (!w) return;
    var at = LexamoPage.runs.indexOf(wid);
    if (at >= 0) LexamoPage.runs.splice(at, 1);
    w.layer.remove();
    delete LexamoPage.windows[wid];
    LexamoPage.arrange();
  },

  lexamo_window_set_title__deps: ['$LexamoPage'],
  lexamo_window_set_title: function(wid, text) {
    var w = LexamoPage.windows[wid];
    w.title.textContent = LexamoPage.str(text);
    if (LexamoPage.top() === w) document.title = w.title.textContent;
  },

  lexamo_window_title__deps: ['$LexamoPage'],
  lexamo_window_title: function(wid) {
    return LexamoPage.alloc(LexamoPage.windows[wid].title.textContent);
  },

  lexamo_window_set_icon__deps: ['$LexamoPage', '$LexamoArt'],
  lexamo_window_set_icon: function(wid, picture) {
    var w = LexamoPage.windows[wid];
    var url = LexamoArt.url(LexamoPage.str(picture));
    w.icon.hidden = !url;
    if (url) w.icon.src = url;
  },

  lexamo_window_show__deps: ['$LexamoPage'],
  lexamo_window_show: function(wid) { LexamoPage.show(LexamoPage.windows[wid]); LexamoPage.focusIn(LexamoPage.windows[wid]); },

  lexamo_window_hide__deps: ['$LexamoPage'],
  lexamo_window_hide: function(wid) { LexamoPage.hide(LexamoPage.windows[wid]); },

  lexamo_run_begin__deps: ['$LexamoPage'],
  lexamo_run_begin: function(wid) { LexamoPage.runBegin(LexamoPage.windows[wid]); },

  lexamo_run_end__deps: ['$LexamoPage'],
  lexamo_run_end: function(wid) { LexamoPage.runEnd(LexamoPage.windows[wid]); },

  // The window that holds the keyboard focus, 0 for none.
  lexamo_focused_window__deps: ['$LexamoPage'],
  lexamo_focused_window: function() {
    for (var wid in LexamoPage.windows) {
      if (LexamoPage.windows[wid].frame.contains(document.activeElement)) return Number(wid);
    }
    return 0;
  },

  lexamo_show_ended__deps: ['$LexamoPage'],
  lexamo_show_ended: function() { LexamoPage.showEnded(); },
});
