// What the learner does in the page reaches the program through one queue
// (WebModalRun.cpp): the innermost modal run waits for it (ASYNCIFY) and
// takes one event at a time. No page event calls into the program itself,
// which would strand a run that waits. Also the keyboard as on the desktop
// and the menu bar.
mergeInto(LibraryManager.library, {
  $LexamoEvents__deps: ['$LexamoPage', '$LexamoControls', '$callUserCallback',
                        '$runtimeKeepalivePush', '$runtimeKeepalivePop'],
  $LexamoEvents: {
    // Kinds as WebModalRun.h numbers them.
    Command: 1, SelChange: 2, Close: 3, Focus: 4, Help: 5,
    queue: [],
    waiter: null,
    installed: false,

    push: function(wid, kind, value, shift) {
      if (LexamoPage.ended) return;
      LexamoEvents.queue.push([wid, kind, value, shift ? 1 : 0]);
      var wakeUp = LexamoEvents.waiter;
      if (!wakeUp) return;
      LexamoEvents.waiter = null;
      // Not from within the handler that queued it: that may run inside a
      // call of the program's (a focus() that it made).
      Promise.resolve().then(function() {
        runtimeKeepalivePop();
        callUserCallback(function() { wakeUp(0); });
      });
    },

    install: function() {
      if (LexamoEvents.installed) return;
      LexamoEvents.installed = true;
      document.addEventListener('keydown', LexamoEvents.onKey, true);
      document.addEventListener('pointerdown', LexamoEvents.onPointer, true);
      window.addEventListener('resize', LexamoPage.fitAll);
    },

    onPointer: function(e) {
      var w = LexamoPage.top();
      if (w && w.openMenu && !w.openMenu.bar.contains(e.target)) LexamoEvents.closeMenu(w, false);
    },

    onKey: function(e) {
      var w = LexamoPage.top();
      if (!w || LexamoPage.ended || e.isComposing) return;
      var plain = !e.shiftKey && !e.ctrlKey && !e.altKey && !e.metaKey;
      if (e.key === 'F1') {
        e.preventDefault();
        if (plain) LexamoEvents.push(w.id, LexamoEvents.Help, 0, false);
        return;
      }
      if (w.menubar && w.menubar.contains(e.target) && LexamoEvents.menuKey(w, e)) {
        e.preventDefault();
        return;
      }
      if (e.key === 'F10' && plain && w.menubar) {
        e.preventDefault();
        w.beforeMenu = document.activeElement;
        w.menus[0].button.focus();
        return;
      }
      if (e.key === 'Tab' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        LexamoControls.tab(w, e.shiftKey ? -1 : 1);
        return;
      }
      if (e.key === 'Escape') {
        e.preventDefault();
        LexamoEvents.push(w.id, LexamoEvents.Command, 2, e.shiftKey);
        return;
      }
      if (e.key === 'Enter' && !e.ctrlKey && !e.altKey && !e.metaKey) {
        // A button that has the focus is pressed by Enter itself.
        if (e.target.tagName === 'BUTTON' && w.frame.contains(e.target)) return;
        e.preventDefault();
        LexamoEvents.push(w.id, LexamoEvents.Command, w.defaultCommand || 1, e.shiftKey);
      }
    },

    // The menu bar: buttons that open popup menus, operable by keyboard
    // (F10, the access keys, arrows, Enter, Escape) and by touch.
    buildMenu: function(w, text) {
      if (!w.menubar) {
        w.menubar = document.createElement('div');
        w.menubar.className = 'lexamo-menubar';
        w.menubar.setAttribute('role', 'menubar');
        w.menubar.setAttribute('aria-label', 'Menü');
        w.frame.appendChild(w.menubar);
        w.menus = [];
      }
      var menu = {index: w.menus.length, items: []};
      var bar = document.createElement('div');
      bar.className = 'lexamo-menuentry';
      menu.bar = bar;
      menu.button = document.createElement('button');
      menu.button.type = 'button';
      menu.button.className = 'lexamo-menubutton';
      menu.button.setAttribute('role', 'menuitem');
      menu.button.setAttribute('aria-haspopup', 'menu');
      menu.button.setAttribute('aria-expanded', 'false');
      menu.button.tabIndex = -1;
      var key = LexamoControls.mnemonic(menu.button, text);
      if (key) menu.button.accessKey = key;
      menu.popup = document.createElement('div');
      menu.popup.className = 'lexamo-menu';
      menu.popup.setAttribute('role', 'menu');
      menu.popup.id = 'lexamo-m' + w.id + '-' + menu.index;
      menu.popup.hidden = true;
      menu.button.setAttribute('aria-controls', menu.popup.id);
      menu.button.addEventListener('click', function() {
        if (w.openMenu === menu) LexamoEvents.closeMenu(w, true);
        else LexamoEvents.openMenu(w, menu, true);
      });
      bar.appendChild(menu.button);
      bar.appendChild(menu.popup);
      w.menubar.appendChild(bar);
      w.menus.push(menu);
      return menu.index;
    },

    addMenuItem: function(w, index, command, text) {
      var menu = w.menus[index];
      if (command === 0) {
        var line = document.createElement('div');
        line.className = 'lexamo-separator';
        line.setAttribute('role', 'separator');
        menu.popup.appendChild(line);
        return;
      }
      var item = document.createElement('button');
      item.type = 'button';
      item.className = 'lexamo-menuitem';
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      var entry = {command: command, element: item, key: LexamoControls.mnemonic(item, text)};
      item.addEventListener('click', function(e) {
        LexamoEvents.closeMenu(w, true);
        LexamoEvents.push(w.id, LexamoEvents.Command, command, e.shiftKey);
      });
      menu.items.push(entry);
      menu.popup.appendChild(item);
    },

    openMenu: function(w, menu, focusFirst) {
      if (w.openMenu) LexamoEvents.closeMenu(w, false);
      else if (!w.menubar.contains(document.activeElement)) w.beforeMenu = document.activeElement;
      w.openMenu = menu;
      menu.popup.hidden = false;
      menu.button.setAttribute('aria-expanded', 'true');
      if (focusFirst && menu.items.length) menu.items[0].element.focus();
      else menu.button.focus();
    },

    // Closing gives the focus back to where it was before the menu bar.
    closeMenu: function(w, refocus) {
      var menu = w.openMenu;
      if (!menu) return;
      w.openMenu = null;
      menu.popup.hidden = true;
      menu.button.setAttribute('aria-expanded', 'false');
      if (refocus && w.beforeMenu && w.beforeMenu.isConnected) w.beforeMenu.focus();
    },

    menuKey: function(w, e) {
      var menu = w.menus.find(function(m) { return m.bar.contains(e.target); });
      if (!menu) return false;
      var items = menu.items.map(function(i) { return i.element; });
      var at = items.indexOf(e.target);
      var other = function(step) { return w.menus[(menu.index + step + w.menus.length) % w.menus.length]; };
      switch (e.key) {
      case 'ArrowDown': case 'ArrowUp':
        var step = e.key === 'ArrowDown' ? 1 : -1;
        if (at < 0) LexamoEvents.openMenu(w, menu, true);
        else items[(at + step + items.length) % items.length].focus();
        return true;
      case 'ArrowLeft': case 'ArrowRight':
        var next = other(e.key === 'ArrowRight' ? 1 : -1);
        if (w.openMenu) LexamoEvents.openMenu(w, next, true); else next.button.focus();
        return true;
      case 'Enter': case ' ':
        if (at < 0) LexamoEvents.openMenu(w, menu, true); else items[at].click();
        return true;
      case 'Escape': case 'F10':
        if (w.openMenu) { LexamoEvents.closeMenu(w, false); menu.button.focus(); }
        else if (w.beforeMenu && w.beforeMenu.isConnected) w.beforeMenu.focus();
        return true;
      case 'Tab':
        LexamoEvents.closeMenu(w, true);
        return true;
      default:
        if (at >= 0 && e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
          var hit = menu.items.find(function(i) { return i.key === e.key.toLowerCase(); });
          if (hit) hit.element.click();
          return true;
        }
      }
      return false;
    },

    // A message box: caption, icon, text and one OK button.
    messageBox: function(wid, caption, text, icon) {
      var w = LexamoPage.create(wid, 'alertdialog');
      w.frame.classList.add('lexamo-messagebox');
      w.title.textContent = caption;
      var client = document.createElement('div');
      var body = document.createElement('div');
      body.className = 'lexamo-boxbody';
      if (icon > 0) {
        var sign = document.createElement('span');
        sign.className = 'lexamo-boxicon lexamo-boxicon' + icon;
        sign.setAttribute('aria-hidden', 'true');
        sign.textContent = ['', 'i', '!', '\u00d7'][icon];
        body.appendChild(sign);
      }
      var message = document.createElement('p');
      message.id = 'lexamo-text-' + wid;
      message.className = 'lexamo-boxtext';
      message.textContent = text;
      body.appendChild(message);
      client.appendChild(body);
      var ok = document.createElement('button');
      ok.type = 'button';
      ok.className = 'lexamo-button lexamo-boxbutton lexamo-default';
      ok.textContent = 'OK';
      ok.addEventListener('click', function() { LexamoEvents.push(wid, LexamoEvents.Command, 1, false); });
      client.appendChild(ok);
      client.className = 'lexamo-boxclient';
      w.frame.appendChild(client);
      w.frame.setAttribute('aria-describedby', message.id);
      w.defaultCommand = 1;
      w.pendingFocus = ok;
      LexamoPage.addCloseBox(w);
    },
  },

  lexamo_window_create__deps: ['$LexamoPage', '$LexamoEvents'],
  lexamo_window_create: function(wid, templateId, width, height) {
    LexamoEvents.install();
    var w = LexamoPage.create(wid, 'dialog');
    // The mark tests and benchmarks wait for (web/README.md).
    w.layer.id = 'lexamo-dialog-' + templateId;
    LexamoPage.addCloseBox(w);
    LexamoPage.setClient(w, document.createElement('div'), width, height);
  },

  lexamo_menu_popup__deps: ['$LexamoEvents'],
  lexamo_menu_popup: function(wid, text) {
    var w = LexamoPage.windows[wid];
    var index = LexamoEvents.buildMenu(w, LexamoPage.str(text));
    w.frame.insertBefore(w.menubar, w.client);
    return index;
  },

  lexamo_menu_item__deps: ['$LexamoEvents'],
  lexamo_menu_item: function(wid, popup, command, text) {
    LexamoEvents.addMenuItem(LexamoPage.windows[wid], popup, command, LexamoPage.str(text));
  },

  lexamo_menu_set_text__deps: ['$LexamoEvents'],
  lexamo_menu_set_text: function(wid, command, text) {
    var w = LexamoPage.windows[wid];
    (w.menus || []).forEach(function(menu) {
      menu.items.forEach(function(item) {
        if (item.command === command) item.key = LexamoControls.mnemonic(item.element, LexamoPage.str(text));
      });
    });
  },

  lexamo_message_box_create__deps: ['$LexamoEvents'],
  lexamo_message_box_create: function(wid, caption, text, icon) {
    LexamoEvents.install();
    LexamoEvents.messageBox(wid, LexamoPage.str(caption), LexamoPage.str(text), icon);
    LexamoPage.windows[wid].layer.id = 'lexamo-messagebox-' + wid;
  },

  // Returns once the queue holds an event; lexamo_take_event takes it.
  lexamo_wait_event__deps: ['$LexamoEvents', '$Asyncify'],
  lexamo_wait_event: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (LexamoEvents.queue.length) {
        wakeUp(0);
        return;
      }
      runtimeKeepalivePush();
      LexamoEvents.waiter = wakeUp;
    });
  },

  lexamo_take_event__deps: ['$LexamoEvents'],
  lexamo_take_event: function(out) {
    var event = LexamoEvents.queue.shift();
    for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = event[i];
  },
});
