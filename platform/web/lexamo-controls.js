// The controls of a dialog window as HTML controls, laid out in CSS pixels
// from the template's dialog units (WebControlKinds.cpp converts them), and
// the menu bar with its popup menus.
mergeInto(LibraryManager.library, {
  $LexamoControls__deps: ['$LexamoPage', '$LexamoEvents', '$LexamoArt'],
  $LexamoControls: {
    // The kinds as WebControlKinds.h numbers them.
    Group: 0, Text: 1, Picture: 2, Edit: 3, List: 4, Button: 5, ReadOnly: 6,
    // Template styles (platform/DialogTemplate.h).
    TabStop: 1, AlignRight: 2, AlignCenter: 4, CenterVertically: 8, NoFocus: 16, Unframed: 32,

    at: function(wid, index) { return LexamoPage.windows[wid].controls[index]; },

    // "&Beenden": the letter after '&' underlined and made the access key;
    // "&&" is a literal '&'. Returns the key, or ''.
    mnemonic: function(element, text) {
      while (element.firstChild) element.firstChild.remove();
      var key = '', plain = '';
      for (var i = 0; i < text.length; ++i) {
        var c = text[i];
        if (c === '&' && i + 1 < text.length) {
          c = text[++i];
          if (c !== '&' && !key) {
            if (plain) element.appendChild(document.createTextNode(plain));
            plain = '';
            var u = document.createElement('u');
            u.textContent = c;
            element.appendChild(u);
            key = c.toLowerCase();
            continue;
          }
        }
        plain += c;
      }
      if (plain) element.appendChild(document.createTextNode(plain));
      return key;
    },

    place: function(element, x, y, width, height) {
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      if (width >= 0) element.style.width = width + 'px';
      if (height >= 0) element.style.height = height + 'px';
    },

    create: function(w, index, id, kind, style, x, y, width, height, parent) {
      var C = LexamoControls;
      var c = {index: index, id: id, kind: kind, style: style, text: '', picture: ''};
      var element;
      switch (kind) {
      case C.Group:
        element = document.createElement('div');
        element.className = 'lexamo-group' + ((style & C.Unframed) ? ' lexamo-unframed' : '');
        c.caption = document.createElement('span');
        c.caption.className = 'lexamo-caption';
        c.caption.id = 'lexamo-c' + w.id + '-' + index;
        element.appendChild(c.caption);
        break;
      case C.Text:
        element = document.createElement('div');
        element.className = 'lexamo-text';
        if (style & C.AlignRight) element.classList.add('lexamo-right');
        if (style & C.AlignCenter) element.classList.add('lexamo-center');
        if (style & C.CenterVertically) element.classList.add('lexamo-vcenter');
        c.span = document.createElement('span');
        element.appendChild(c.span);
        break;
      case C.Picture:
        element = document.createElement('img');
        element.className = 'lexamo-picture';
        element.setAttribute('role', 'img');
        width = height = -1;  // the picture's own size
        break;
      case C.Edit:
        element = document.createElement('input');
        element.type = 'text';
        element.className = 'lexamo-edit';
        for (var name of ['autocapitalize', 'autocorrect', 'autocomplete']) element.setAttribute(name, 'off');
        element.spellcheck = false;
        element.lang = 'fr';
        break;
      case C.List:
        element = document.createElement('select');
        element.className = 'lexamo-list';
        element.addEventListener('change', function() {
          LexamoEvents.push(w.id, LexamoEvents.SelChange, index, false);
        });
        break;
      case C.Button:
        element = document.createElement('button');
        element.type = 'button';
        element.className = 'lexamo-button';
        element.addEventListener('click', function(e) {
          LexamoEvents.push(w.id, LexamoEvents.Command, id, e.shiftKey);
        });
        if (style & C.NoFocus) {
          // A click leaves the focus where it was (in the input being typed in).
          element.addEventListener('mousedown', function(e) { e.preventDefault(); });
        }
        break;
      case C.ReadOnly:
        element = document.createElement('textarea');
        element.className = 'lexamo-readonly';
        element.readOnly = true;
        element.spellcheck = false;
        element.wrap = 'off';
        break;
      }
      element.tabIndex = (style & C.TabStop) && !(style & C.NoFocus) ? 0 : -1;
      C.place(element, x, y, width, height);
      c.element = element;
      if (id >= 0 && kind !== C.Group && kind !== C.Text && kind !== C.Picture) {
        element.addEventListener('focus', function() {
          LexamoEvents.push(w.id, LexamoEvents.Focus, index, false);
        });
      }
      var container = parent >= 0 ? w.controls[parent].element : w.client;
      container.appendChild(element);
      w.controls[index] = c;
    },

    // Applies a text: the template's, or the program's.
    setText: function(c, text) {
      var C = LexamoControls;
      c.text = text;
      switch (c.kind) {
      case C.Group:
        c.caption.textContent = text;
        var unframed = c.style & C.Unframed;
        c.caption.hidden = !text || unframed;
        // A frame without a caption is decoration; with one, a grouping.
        if (text) {
          c.element.setAttribute('role', 'group');
          c.element.removeAttribute('aria-hidden');
          if (unframed) c.element.setAttribute('aria-label', text);
          else c.element.setAttribute('aria-labelledby', c.caption.id);
        } else {
          c.element.removeAttribute('role');
          c.element.setAttribute('aria-hidden', 'true');
        }
        break;
      case C.Text: c.span.textContent = text; break;
      case C.Picture: c.element.alt = text; break;
      case C.Edit: c.element.value = text; break;
      case C.ReadOnly: c.element.value = text; break;
      case C.Button:
        var key = C.mnemonic(c.element, text);
        if (key) c.element.accessKey = key; else c.element.removeAttribute('accesskey');
        break;
      case C.List:
        var options = c.element.options;
        var lower = text.toLowerCase();
        for (var i = 0; i < options.length; ++i) {
          if (options[i].text.toLowerCase().startsWith(lower)) {
            c.element.selectedIndex = i;
            break;
          }
        }
        break;
      }
    },

    text: function(c) {
      var C = LexamoControls;
      switch (c.kind) {
      case C.Edit: case C.ReadOnly: return c.element.value;
      case C.List: return c.element.selectedIndex >= 0 ? c.element.options[c.element.selectedIndex].text : '';
      default: return c.text;
      }
    },

    // Every modal run starts from the template's state.
    reset: function(c, text) {
      c.element.hidden = false;
      c.element.classList.remove('lexamo-bold');
      c.element.style.color = '';
      if (c.kind === LexamoControls.List) {
        c.element.length = 0;
      }
      LexamoControls.setText(c, text);
      if (c.kind === LexamoControls.List) c.element.selectedIndex = -1;
    },

    setPicture: function(c, name) {
      c.picture = name;
      var url = LexamoArt.url(name);
      c.element.hidden = !url;
      if (url) c.element.src = url; else c.element.removeAttribute('src');
    },

    // The description a screen reader reads after the name: a hidden text
    // that the control points at.
    setDescription: function(w, c, text) {
      c.description = text;
      if (!c.describer) {
        c.describer = document.createElement('span');
        c.describer.id = 'lexamo-d' + w.id + '-' + c.index;
        c.describer.className = 'lexamo-sr';
        c.describer.setAttribute('aria-hidden', 'true');
        w.client.appendChild(c.describer);
      }
      c.describer.textContent = text;
      if (text) c.element.setAttribute('aria-describedby', c.describer.id);
      else c.element.removeAttribute('aria-describedby');
    },

    focusable: function(c) {
      return c && !c.element.hidden && !c.element.closest('[hidden]');
    },

    // Tab and Shift+Tab run through the tab stops in template order and
    // wrap around, so that the focus stays in the running dialog.
    tab: function(w, step) {
      var C = LexamoControls;
      var stops = w.controls.filter(function(c) {
        return c && (c.style & C.TabStop) && !(c.style & C.NoFocus) && C.focusable(c);
      });
      if (!stops.length) return;
      var at = -1;
      for (var i = 0; i < stops.length; ++i) {
        if (stops[i].element === document.activeElement) at = i;
      }
      var next = at < 0 ? (step > 0 ? 0 : stops.length - 1) : (at + step + stops.length) % stops.length;
      stops[next].element.focus();
      if (stops[next].kind === C.Edit) stops[next].element.select();
    },

    // A button's touch target reaches down into the free room below it,
    // up to minTarget CSS pixels at the window's scale.
    growTargets: function(w, scale) {
      if (!w.client) return;
      var bottom = w.client.offsetHeight;
      w.controls.forEach(function(c) {
        if (!c || c.kind !== LexamoControls.Button) return;
        var top = c.element.offsetTop + (c.element.offsetParent !== w.client ? c.element.offsetParent.offsetTop : 0);
        var room = bottom - top - c.element.offsetHeight - 1;
        var want = LexamoPage.minTarget / scale - c.element.offsetHeight;
        c.element.style.setProperty('--lexamo-grow', Math.max(0, Math.min(room, want)) + 'px');
      });
    },
  },

  lexamo_control_create__deps: ['$LexamoControls'],
  lexamo_control_create: function(wid, index, id, kind, style, x, y, width, height, parent) {
    LexamoControls.create(LexamoPage.windows[wid], index, id, kind, style, x, y, width, height, parent);
  },

  lexamo_control_set_default__deps: ['$LexamoControls'],
  lexamo_control_set_default: function(wid, index) {
    var w = LexamoPage.windows[wid];
    w.defaultCommand = LexamoControls.at(wid, index).id;
    LexamoControls.at(wid, index).element.classList.add('lexamo-default');
  },

  lexamo_control_reset__deps: ['$LexamoControls'],
  lexamo_control_reset: function(wid, index, text) {
    LexamoControls.reset(LexamoControls.at(wid, index), LexamoPage.str(text));
  },

  lexamo_control_set_lang__deps: ['$LexamoControls'],
  lexamo_control_set_lang: function(wid, index, lang) {
    LexamoControls.at(wid, index).element.lang = LexamoPage.str(lang);
  },

  lexamo_control_text__deps: ['$LexamoControls'],
  lexamo_control_text: function(wid, index) {
    return LexamoPage.alloc(LexamoControls.text(LexamoControls.at(wid, index)));
  },

  lexamo_control_set_text__deps: ['$LexamoControls'],
  lexamo_control_set_text: function(wid, index, text) {
    LexamoControls.setText(LexamoControls.at(wid, index), LexamoPage.str(text));
  },

  lexamo_control_set_colour__deps: ['$LexamoControls'],
  lexamo_control_set_colour: function(wid, index, rgb) {
    var c = LexamoControls.at(wid, index);
    c.element.style.color = rgb < 0 ? '' : '#' + (0x1000000 + rgb).toString(16).slice(1);
  },

  lexamo_control_set_bold__deps: ['$LexamoControls'],
  lexamo_control_set_bold: function(wid, index) {
    LexamoControls.at(wid, index).element.classList.add('lexamo-bold');
  },

  lexamo_control_focus__deps: ['$LexamoControls'],
  lexamo_control_focus: function(wid, index) {
    var w = LexamoPage.windows[wid];
    var c = LexamoControls.at(wid, index);
    if (w.shown && LexamoControls.focusable(c)) c.element.focus();
    else w.pendingFocus = c.element;
  },

  lexamo_control_has_focus__deps: ['$LexamoControls'],
  lexamo_control_has_focus: function(wid, index) {
    var w = LexamoPage.windows[wid];
    var element = LexamoControls.at(wid, index).element;
    return (w.shown ? document.activeElement === element : w.pendingFocus === element) ? 1 : 0;
  },

  lexamo_control_set_name__deps: ['$LexamoControls'],
  lexamo_control_set_name: function(wid, index, name) {
    var c = LexamoControls.at(wid, index);
    c.name = LexamoPage.str(name);
    if (c.name) c.element.setAttribute('aria-label', c.name); else c.element.removeAttribute('aria-label');
  },

  lexamo_control_name__deps: ['$LexamoControls'],
  lexamo_control_name: function(wid, index) {
    return LexamoPage.alloc(LexamoControls.at(wid, index).name || '');
  },

  lexamo_control_set_description__deps: ['$LexamoControls'],
  lexamo_control_set_description: function(wid, index, text) {
    LexamoControls.setDescription(LexamoPage.windows[wid], LexamoControls.at(wid, index), LexamoPage.str(text));
  },

  lexamo_control_description__deps: ['$LexamoControls'],
  lexamo_control_description: function(wid, index) {
    return LexamoPage.alloc(LexamoControls.at(wid, index).description || '');
  },

  lexamo_control_set_tooltip__deps: ['$LexamoControls'],
  lexamo_control_set_tooltip: function(wid, index, text) {
    var c = LexamoControls.at(wid, index);
    var tip = LexamoPage.str(text);
    if (tip) c.element.title = tip; else c.element.removeAttribute('title');
  },

  lexamo_control_set_visible__deps: ['$LexamoControls'],
  lexamo_control_set_visible: function(wid, index, visible) {
    LexamoControls.at(wid, index).element.hidden = !visible;
  },

  lexamo_control_replace_selection__deps: ['$LexamoControls'],
  lexamo_control_replace_selection: function(wid, index, text) {
    var input = LexamoControls.at(wid, index).element;
    var start = input.selectionStart === null ? input.value.length : input.selectionStart;
    var end = input.selectionEnd === null ? start : input.selectionEnd;
    input.setRangeText(LexamoPage.str(text), start, end, 'end');
  },

  lexamo_control_set_picture__deps: ['$LexamoControls'],
  lexamo_control_set_picture: function(wid, index, name) {
    LexamoControls.setPicture(LexamoControls.at(wid, index), LexamoPage.str(name));
  },

  lexamo_list_clear__deps: ['$LexamoControls'],
  lexamo_list_clear: function(wid, index) { LexamoControls.at(wid, index).element.length = 0; },

  lexamo_list_add__deps: ['$LexamoControls'],
  lexamo_list_add: function(wid, index, text) {
    var list = LexamoControls.at(wid, index).element;
    var keep = list.selectedIndex;
    var option = document.createElement('option');
    option.text = LexamoPage.str(text);
    list.add(option);
    list.selectedIndex = keep;  // adding selects nothing
  },

  lexamo_list_count__deps: ['$LexamoControls'],
  lexamo_list_count: function(wid, index) { return LexamoControls.at(wid, index).element.length; },

  lexamo_list_entry__deps: ['$LexamoControls'],
  lexamo_list_entry: function(wid, index, entry) {
    var option = LexamoControls.at(wid, index).element.options[entry];
    return LexamoPage.alloc(option ? option.text : '');
  },

  lexamo_list_selection__deps: ['$LexamoControls'],
  lexamo_list_selection: function(wid, index) { return LexamoControls.at(wid, index).element.selectedIndex; },

  lexamo_list_select__deps: ['$LexamoControls'],
  lexamo_list_select: function(wid, index, entry) { LexamoControls.at(wid, index).element.selectedIndex = entry; },
});
