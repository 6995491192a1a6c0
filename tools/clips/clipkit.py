"""Builds clip data (docs/clip-format.md) from Python: the asset scripts under assets/clips/ use it
to write their *.clip.json files."""


class Clip:
    """One clip: frame count, labels, layers of keyframes and frame scripts."""

    def __init__(self, name, frames=1, labels=None):
        self.name = name
        self.frames = frames
        self.labels = labels or {}
        self.layers = []
        self.scripts = {}

    def place(self, symbol, name=None, first=1, last=None, **state):
        """One instance on a layer of its own, from `first` to `last` (default: the end)."""
        last = last or self.frames
        key = {"frame": first, "symbol": symbol}
        if name:
            key["name"] = name
        key.update(state)
        keys = [key]
        if last < self.frames:
            keys.append({"frame": last + 1})
        self.layers.append({"keyframes": keys})
        return self

    def layer(self, keys):
        """A layer of keyframes [(frame, symbol or None, name or None, {state}, tween)]; a keyframe
        without a symbol ends the instance before it."""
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
        self.layers.append({"keyframes": out})
        return self

    def animate(self, symbol, keys, name=None):
        """One instance with keyframes [(frame, {state}, tween)]."""
        return self.layer([(frame, symbol, name, state, tween) for frame, state, tween in keys])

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
            d["scripts"] = dict(sorted(self.scripts.items(), key=lambda kv: int(kv[0])))
        return d
