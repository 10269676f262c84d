# SPDX-FileCopyrightText: 2026 Brimsel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists whose file names and pupils' names are markup, and what the page must make of them:
text, exactly as written, and never an element, a script run or a dialog. Shared by the tests
in Chromium (browser_test.py) and in Firefox and WebKitGTK (engines_test.py)."""

import os

# Each would make an element, run script or lose a character where the page took it as HTML.
# A file name cannot hold a slash: its <script> stays open.
LISTS = (
    ('<img src=x onerror=alert(1)>&amp;.lll',
     ['<script>alert(2)</script>', '<svg onload=alert(3)>', 'Tom &amp; Jerry',
      '<iframe src="javascript:alert(4)"></iframe>']),
    ('<svg onload=alert(5)><iframe src="javascript:alert(6)">.lll',
     ['<img src=x onerror=alert(7)>', 'Anna de Vries', '&lt;b&gt;Bram&lt;/b&gt;']),
    ('<script>alert(8).lll', ['Zoë <b>Kok</b>', 'Renée &amp; Smit', 'Daan Bakker']),
)


def write_list(folder, name, pupils):
    """The list as the desktop program writes one: UTF-8 with a byte-order mark, CR LF."""
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        file.write(b"\xef\xbb\xbf" + "\r\n".join(pupils).encode("utf-8") + b"\r\n")
    return path


# Run in the page as it starts: what the page's policy refused, in window.kwindelRefused. A
# refusal means that something in the page tried to run what is not the page's own script.
REFUSALS = """
  window.kwindelRefused = [];
  document.addEventListener('securitypolicyviolation', event => {
    window.kwindelRefused.push(event.violatedDirective + ' ' + event.blockedURI);
  });
"""

# Where the browser's own dialogs cannot be watched from outside: each call of one kept in
# window.kwindelDialogs instead of shown.
DIALOGS = """
  window.kwindelDialogs = [];
  for (const name of ['alert', 'confirm', 'prompt']) {
    window[name] = (...words) => { window.kwindelDialogs.push(`${name}(${words.join()})`); };
  }
"""

# Every element anywhere in the page, shadow roots and frames included, that markup made:
# event-handler attributes, a javascript: or made-up source, inline script, and any image,
# drawing, frame or script among the elements for screen readers. Each as its start tag.
MADE_ELEMENTS = """(() => {
  const made = [];
  const walk = root => {
    for (const element of root.querySelectorAll('*')) {
      const attributes = [...element.attributes];
      if (attributes.some(a => a.name.startsWith('on')) ||
          attributes.some(a => ['src', 'href'].includes(a.name) &&
                               /^(x|\\s*javascript:)/i.test(a.value)) ||
          (element.localName === 'script' && !element.src) ||
          (['img', 'svg', 'iframe', 'script', 'object', 'embed'].includes(element.localName) &&
           element.closest('.qt-window-a11y-container'))) {
        made.push(element.outerHTML.slice(0, element.outerHTML.indexOf('>') + 1));
      }
      if (element.shadowRoot) walk(element.shadowRoot);
      if (element.localName === 'iframe') {
        try { if (element.contentDocument) walk(element.contentDocument); } catch (other) {}
      }
    }
  };
  walk(document);
  return made;
})()"""

# The last sentence the page's live region was given to read out.
ANNOUNCED = """(() => {
  const said = document.getElementById('aankondiging').lastElementChild;
  return said ? said.textContent : null; })()"""
