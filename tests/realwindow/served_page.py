"""The finished page served over HTTP shows what was typed. A page typed in
the real window with accented letters in its title and body is finished
(Alt+S, Enter on the notice); the preview page is then served by a local
web server on 127.0.0.1 that, like most servers, names no character set.
The bytes it sends are decoded the way a browser decodes them (a
byte-order mark first; without mark or charset a browser of a Western
locale takes Windows-1252), and the title and body text must read as
typed."""

import functools
import http.server
import os
import re
import sys
import threading
import urllib.request
from html.parser import HTMLParser

from rwsupport import (Checks, Failure, Program, browser_requests, press_keys, session_folder, text_of,
                       type_text, wait_for)

TITLE = "Café Müller – Grüße"
BODY_TEXT = "Crème brûlée for €5, señor"
TYPED = {
    1: "café, crème",
    2: "Ein Café in Köln",
    3: "",
    4: TITLE,
    5: f"<P>{BODY_TEXT}</P>",
}


def browser_decode(data, content_type):
    """Bytes to text as a browser does for an HTML page: a byte-order mark
    wins over everything; then the charset of the Content-Type; then
    (with no <meta charset>, as here) the locale's fallback, Windows-1252."""
    for mark, codec in ((b"\xef\xbb\xbf", "utf-8"), (b"\xfe\xff", "utf-16-be"), (b"\xff\xfe", "utf-16-le")):
        if data.startswith(mark):
            return data[len(mark):].decode(codec, "replace")
    for part in content_type.split(";")[1:]:
        key, _, value = part.strip().partition("=")
        if key.lower() == "charset":
            return data.decode(value.strip('"'), "replace")
    return data.decode("cp1252", "replace")


class PageText(HTMLParser):
    """The title and the text of the body, as a browser shows them."""

    def __init__(self):
        super().__init__()
        self.title = ""
        self.body = []
        self._in_title = False
        self._in_body = False

    def handle_starttag(self, tag, attrs):
        if tag == "title":
            self._in_title = True
        elif tag == "body":
            self._in_body = True

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False
        elif tag == "body":
            self._in_body = False

    def handle_data(self, data):
        if self._in_title:
            self.title += data
        elif self._in_body and data.strip():
            self.body.append(data.strip())


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def fetch_served(folder, name):
    """Serves folder on 127.0.0.1 and fetches name: (Content-Type, bytes)."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        url = f"http://127.0.0.1:{server.server_address[1]}/{name}"
        with urllib.request.urlopen(url, timeout=20) as response:
            return response.headers.get("Content-Type", ""), response.read()
    finally:
        server.shutdown()
        server.server_close()


def type_exactly(program, text):
    """Types text into the text box and waits until it arrived. xdotool
    types a character missing from the keyboard map by mapping it to a
    spare key for a moment, and under load the program may read the key
    before the map: such characters go one at a time, again when lost."""
    typed = text_of(program.text_box()) or ""
    pieces = re.findall(r"[\x20-\x7e]+|[^\x20-\x7e]", text)
    for piece in pieces:
        want = typed + piece
        for attempt in range(3):
            type_text(piece)
            try:
                wait_for(lambda: text_of(program.text_box()) == want, 5 if len(piece) == 1 else 20,
                         lambda: f"the text box to hold {want!r} (it holds {text_of(program.text_box())!r})")
                break
            except Failure:
                if attempt == 2 or text_of(program.text_box()) != typed:
                    raise
        typed = want


def scenario(checks):
    program = Program()
    try:
        program.find_application()
        program.wait_for_focus()
        for step in range(1, 6):
            program.wait_for_focus_on("Text entry area")
            type_exactly(program, TYPED[step])
            press_keys("alt+n")
            program.wait_for_step(f"Step {step + 1}")
        checks.check(True, "typed the five steps, accented letters included")

        program.wait_for_focus_on("Finish Process")
        press_keys("alt+s")
        wait_for(lambda: program.message_box("Please be patient while your page"), 20,
                 "the preview notice to open")
        press_keys("Return")
        wait_for(browser_requests, 20, "the default browser to be started")
        folder = session_folder()
        checks.require(os.path.isfile(os.path.join(folder, "page1.html")), "Finish wrote the preview page")

        content_type, data = fetch_served(folder, "page1.html")
        checks.check(content_type.split(";")[0].strip() == "text/html" and "charset" not in content_type.lower(),
                     "the server sends the page as text/html without a character set",
                     f"Content-Type: {content_type!r}")
        checks.check(data.startswith(b"\xef\xbb\xbf<HTML>\r\n"), "the page begins with the UTF-8 byte-order mark",
                     f"it begins with {data[:16]!r}")

        page = PageText()
        page.feed(browser_decode(data, content_type))
        page.close()
        checks.check(page.title == TITLE, "the browser shows the title as typed",
                     f"it shows {page.title!r}")
        checks.check(page.body[:2] == [TITLE, BODY_TEXT], "the browser shows the heading and body as typed",
                     f"it shows {page.body!r}")
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: the finished page served without a character set").run(scenario))
