"""Builds clip data (docs/clip-format.md) from Python: the asset scripts under assets/clips/ use it
to write their *.clip.json files."""

import json


class Clip:
    """One clip: frame count, labels, layers of keyframes and frame scripts."""

    def __init__(self, name, frames=1, labels=None):
        self.name = name
        self.frames = frames
        self.labels = labels or {}
        self.layers = []
        self.scripts = {}
        # Frame scripts are written by frame number unless a clip keeps the order they were added.
        self.sort_scripts = True

    def _add_layer(self, keys, title):
        self.layers.append({"name": title, "keyframes": keys} if title else {"keyframes": keys})

    def place(self, symbol, name=None, first=1, last=None, layer=None, **state):
        """One instance on a layer of its own (named `layer` if given), from `first` to `last`
        (default: the end)."""
        last = last or self.frames
        key = {"frame": first, "symbol": symbol}
        if name:
            key["name"] = name
        key.update(state)
        keys = [key]
        if last < self.frames:
            keys.append({"frame": last + 1})
        self._add_layer(keys, layer)
        return self

    def layer(self, keys, title=None):
        """A layer of keyframes [(frame, symbol or None, name or None, {state}, tween)]; a keyframe
        without a symbol ends the instance before it. `title` names the layer."""
        out = []
        for frame, symbol, name, state, tween in keys:
            k = {"frame": frame}
            if symbol:
                k["symbol"] = symbol
                if name:
                    k["name"] = name
                k.update(state)
                if tween:
                    k["tween"] = True
            out.append(k)
        self._add_layer(out, title)
        return self

    def animate(self, symbol, keys, name=None, title=None):
        """One instance with keyframes [(frame, {state}, tween)]."""
        return self.layer([(frame, symbol, name, state, tween) for frame, state, tween in keys],
                          title)

    def hand_and_blocker(self, hand="kit.hand", **hand_state):
        """What tops every step screen: the hint hand `hand_mc`, the input blocker `stop_mc`, and
        the screen stopped on its one frame."""
        self.place(hand, "hand_mc", **hand_state)
        self.place("kit.blocker", "stop_mc")
        return self.script(1, "stop")

    def script(self, frame, *commands):
        self.scripts.setdefault(str(frame), []).extend(commands)
        return self

    def data(self):
        d = {"frames": self.frames}
        if self.labels:
            d["labels"] = self.labels
        if self.layers:
            d["layers"] = self.layers
        if self.scripts:
            scripts = self.scripts.items()
            if self.sort_scripts:
                scripts = sorted(scripts, key=lambda kv: int(kv[0]))
            d["scripts"] = dict(scripts)
        return d


def stop_call(name, on="parent"):
    """Frame script commands: stop there and call `name` on the parent (or "screen", "self")."""
    return ["stop", {"call": name, "on": on}]


def snd(sound_id):
    return {"sound": sound_id}


def oven_scripts(oven, opened, rearmed, shut, loop_at, switched_off, reopened, at_end):
    """The frame scripts of an oven for the kit's OvenStation: the door armed at frame 1, open at
    `opened` (the screen's startfun), armed again at `rearmed`, shut at `shut` (the screen's
    handfun1, the start switch armed), the baking sound from `loop_at`, the stop switch armed at
    `switched_off`, open again at `reopened`, where the oven calls `at_end` (on itself, or the
    screen's when given as ("name", "screen"))."""
    name, on = at_end if isinstance(at_end, tuple) else (at_end, "self")
    s = oven.script
    s(1, "stop", {"call": "armDoor", "on": "self"})
    s(opened, "stop", snd("OvenOpen"), {"call": "startfun", "on": "screen"})
    s(rearmed, "stop", {"call": "armDoor", "on": "self"})
    s(shut, "stop", snd("OvenClose"), {"call": "handfun1", "on": "screen"},
      {"call": "armStart", "on": "self"})
    s(loop_at, {"call": "loopSound", "on": "self"})
    s(switched_off, "stop", {"call": "armStop", "on": "self"})
    s(reopened, "stop", snd("OvenOpen"), {"call": name, "on": on})
    return oven


class Clips:
    """The clips one generator writes, by name, in the order they were made."""

    def __init__(self):
        self.by_name = {}

    def __len__(self):
        return len(self.by_name)

    def new(self, name, frames=1, labels=None):
        c = Clip(name, frames, labels)
        self.by_name[name] = c
        return c

    def one_frame(self, name, symbol, **state):
        """A clip of one symbol, stopped."""
        c = self.new(name, 1)
        c.place(symbol, **state)
        c.script(1, "stop")
        return c

    def screen_of(self, name, children, hand="kit.hand", **hand_state):
        """A step screen: children [(symbol, instance, x, y[, {state}])] in their stacking
        order, then the hint hand and the blocker."""
        c = self.new(name, 1)
        for symbol, inst, x, y, *state in children:
            c.place(symbol, inst, x=x, y=y, **(state[0] if state else {}))
        return c.hand_and_blocker(hand, **hand_state)

    def write(self, path, sort=False, indent=1, final_newline=True, one_line_layers=False):
        """Writes {"clips": {name: data}} (sorted by name if asked). `one_line_layers` puts each
        layer and the scripts on a line of their own, for clip data short enough to read whole."""
        items = sorted(self.by_name.items()) if sort else self.by_name.items()
        clips = {name: c.data() for name, c in items}
        with open(path, "w", encoding="utf-8") as f:
            if one_line_layers:
                f.write(_one_line_layers(clips, indent))
            else:
                json.dump({"clips": clips}, f, indent=indent)
            if final_newline:
                f.write("\n")


def _one_line_layers(clips, indent):
    pad = " " * indent
    out = []
    for name, data in clips.items():
        fields = []
        for key, value in data.items():
            if isinstance(value, list):
                rows = [pad * 4 + json.dumps(v) for v in value]
                text = "[\n" + ",\n".join(rows) + "\n" + pad * 3 + "]"
            else:
                text = json.dumps(value)
            fields.append(pad * 3 + json.dumps(key) + ": " + text)
        out.append(pad * 2 + json.dumps(name) + ": {\n" + ",\n".join(fields) + "\n" + pad * 2 + "}")
    return "{\n" + pad + '"clips": {\n' + ",\n".join(out) + "\n" + pad + "}\n}"
