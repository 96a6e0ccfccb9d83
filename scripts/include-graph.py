#!/usr/bin/env python3
"""The include graph of src/ between modules and layers, and its rules.

Reads the layer table src/layers.txt, finds every #include "..." of every
source file under src/, prints which modules and layers include which, and
exits with status 1 when a rule is broken:

  - every file under src/ has a layer, and every entry of the table names a
    file or folder that exists;
  - the layers' "uses" lines form no cycle;
  - a file includes only headers of its own layer or of a layer it uses,
    directly or through the layers below;
  - SDL and SDL_mixer headers are included only by the files marked "sdl",
    and those are in the platform layer.

With --libraries LAYER=ARCHIVE ... it also reads the layer libraries of a
build (nm) and checks the same order at link level: no layer's code refers
to a symbol defined only in a layer above it or beside it. With --no-sdl
PROGRAM ... it checks that those programs do not load SDL.

Run it from anywhere:  python3 scripts/include-graph.py [--quiet]
"""

import argparse
import collections
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_SUFFIXES = (".cpp", ".h", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SDL_HEADER = re.compile(r"^SDL(_\w+)?\.h$|^SDL/")


class Table:
    def __init__(self, path):
        self.path = path
        self.order = []  # layers, bottom first
        self.uses = {}  # layer -> layers right below it
        self.folders = {}  # "vh/" -> layer
        self.files = {}  # "ca/ca_screen.cpp" -> layer
        self.sdl = set()
        self.errors = []
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                where = "%s:%d" % (os.path.relpath(path, ROOT), number)
                if words[0] == "layer":
                    name = words[1]
                    below = words[3:] if len(words) > 2 and words[2] == "uses" else []
                    if name in self.uses:
                        self.errors.append("%s: layer %s given twice" % (where, name))
                    for b in below:
                        if b not in self.uses:
                            self.errors.append(
                                "%s: layer %s uses %s, which is not given above it" % (where, name, b)
                            )
                    self.order.append(name)
                    self.uses[name] = below
                elif words[0] == "sdl" and len(words) == 2:
                    self.sdl.add(words[1])
                elif len(words) == 2:
                    path_, layer = words
                    if layer not in self.uses:
                        self.errors.append("%s: unknown layer %s" % (where, layer))
                    table = self.folders if path_.endswith("/") else self.files
                    if path_ in table:
                        self.errors.append("%s: %s is given twice" % (where, path_))
                    table[path_] = layer
                else:
                    self.errors.append("%s: cannot read this line" % where)
        # Layers may only use layers given above them, so the uses form no
        # cycle; what each layer reaches is the closure of its uses.
        self.reach = {}
        for name in self.order:
            r = {name}
            for b in self.uses[name]:
                r |= self.reach.get(b, {b})
            self.reach[name] = r

    def layer_of(self, rel):
        if rel in self.files:
            return self.files[rel]
        folder = rel.split("/", 1)[0] + "/"
        return self.folders.get(folder)


def module_of(rel):
    return rel.split("/", 1)[0] if "/" in rel else "."


def source_files(src):
    out = []
    for dirpath, _, names in os.walk(src):
        for n in names:
            if n.endswith(SOURCE_SUFFIXES):
                out.append(os.path.relpath(os.path.join(dirpath, n), src).replace(os.sep, "/"))
    return sorted(out)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def read_includes(src, rel, known):
    """The project headers and the system headers a file includes."""
    with open(os.path.join(src, rel), encoding="utf-8", errors="replace") as f:
        text = strip_comments(f.read())
    local, system = [], []
    for kind, name in INCLUDE.findall(text):
        if kind == '"':
            here = os.path.normpath(os.path.join(os.path.dirname(rel), name)).replace(os.sep, "/")
            if here in known:
                local.append(here)
            elif name in known:
                local.append(name)
            else:
                system.append(name)  # a header from outside src/ (generated or a tool's)
        else:
            system.append(name)
    return local, system


def check_sources(table, src):
    errors = list(table.errors)
    files = source_files(src)
    known = set(files)
    layer = {}
    for rel in files:
        l = table.layer_of(rel)
        if l is None:
            errors.append("src/%s: no layer (add it or its folder to %s)" % (rel, os.path.relpath(table.path, ROOT)))
        else:
            layer[rel] = l
    for path_ in list(table.files) + sorted(table.sdl):
        if path_ not in known:
            errors.append("%s names src/%s, which does not exist" % (os.path.relpath(table.path, ROOT), path_))
    for folder in table.folders:
        if not os.path.isdir(os.path.join(src, folder)):
            errors.append("%s names src/%s, which does not exist" % (os.path.relpath(table.path, ROOT), folder))
    for rel in sorted(table.sdl):
        if rel in layer and layer[rel] != "platform":
            errors.append("src/%s is marked sdl but is in layer %s, not platform" % (rel, layer[rel]))

    module_edges = collections.defaultdict(set)
    layer_edges = collections.Counter()
    for rel in files:
        local, system = read_includes(src, rel, known)
        for name in system:
            if SDL_HEADER.search(name) and rel not in table.sdl:
                errors.append("src/%s includes <%s>, but only the files marked sdl may" % (rel, name))
        if rel not in layer:
            continue
        for inc in local:
            if inc not in layer:
                continue
            a, b = layer[rel], layer[inc]
            if module_of(rel) != module_of(inc):
                module_edges[module_of(rel)].add(module_of(inc))
            if a != b:
                layer_edges[(a, b)] += 1
            if b not in table.reach[a]:
                errors.append(
                    "src/%s (%s) includes %s (%s): %s does not use %s" % (rel, a, inc, b, a, b)
                )
    return files, layer, module_edges, layer_edges, errors


def layer_cycles(order, edges):
    """Cycles among the layers in the includes actually found."""
    graph = collections.defaultdict(set)
    for (a, b) in edges:
        graph[a].add(b)
    cycles, state = [], {}

    def visit(node, path):
        state[node] = 1
        for nxt in sorted(graph[node]):
            if state.get(nxt) == 1:
                cycles.append(path[path.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = 2

    for node in order:
        if node not in state:
            visit(node, [node])
    return cycles


def nm_symbols(archive):
    """(defined strongly, referenced) mangled symbols of a static library."""
    out = subprocess.run(["nm", "-g", archive], capture_output=True, text=True, check=True).stdout
    defined, referenced = set(), set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 2 and parts[0] == "U":
            referenced.add(parts[1])
        elif len(parts) == 3 and parts[1] in "TDBRC":
            defined.add(parts[2])
    return defined, referenced


def demangle(names):
    try:
        out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
        return out.splitlines()
    except OSError:
        return list(names)


def check_libraries(table, libraries):
    errors = []
    owner = {}
    refs = {}
    for layer, archive in libraries.items():
        defined, referenced = nm_symbols(archive)
        refs[layer] = referenced - defined
        for s in defined:
            owner.setdefault(s, set()).add(layer)
    for layer, referenced in sorted(refs.items(), key=lambda kv: table.order.index(kv[0])):
        bad = collections.defaultdict(list)
        for s in referenced:
            where = owner.get(s)
            if where and not (where & table.reach[layer]):
                bad[min(where, key=table.order.index)].append(s)
        for other, names in sorted(bad.items()):
            shown = sorted(demangle(sorted(names)))
            errors.append(
                "library of %s refers to %d symbol(s) of %s: %s"
                % (layer, len(names), other, ", ".join(shown[:8]) + (" ..." if len(shown) > 8 else ""))
            )
    return errors


def check_no_sdl(programs):
    errors = []
    for program in programs:
        out = subprocess.run(["readelf", "-d", program], capture_output=True, text=True)
        if out.returncode != 0:
            errors.append("%s: cannot read its dynamic section" % program)
            continue
        needed = re.findall(r"\(NEEDED\).*\[([^\]]+)\]", out.stdout)
        sdl = [n for n in needed if "SDL" in n]
        if sdl:
            errors.append("%s loads %s" % (os.path.basename(program), ", ".join(sdl)))
    return errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--src", default=os.path.join(ROOT, "src"), help="the source tree (default: src/)")
    ap.add_argument("--quiet", action="store_true", help="print only what is wrong")
    ap.add_argument("--libraries", nargs="*", default=[], metavar="LAYER=ARCHIVE",
                    help="check the layer libraries of a build at link level")
    ap.add_argument("--no-sdl", nargs="*", default=[], metavar="PROGRAM",
                    help="check that these programs do not load SDL")
    args = ap.parse_args()

    table = Table(os.path.join(args.src, "layers.txt"))
    files, layer, module_edges, layer_edges, errors = check_sources(table, args.src)
    cycles = layer_cycles(table.order, layer_edges)
    for c in cycles:
        errors.append("cycle between layers: " + " -> ".join(c))

    libraries = {}
    for item in args.libraries:
        name, _, archive = item.partition("=")
        if name not in table.uses or not archive:
            errors.append("--libraries %s: expected LAYER=ARCHIVE with a layer of the table" % item)
        else:
            libraries[name] = archive
    if libraries:
        errors += check_libraries(table, libraries)
    errors += check_no_sdl(args.no_sdl)

    if not args.quiet:
        count = collections.Counter(layer.values())
        modules = collections.defaultdict(set)
        for rel, l in layer.items():
            modules[l].add(module_of(rel))
        print("Layers, top first (files; modules with files in it; layers it uses):")
        for name in reversed(table.order):
            print("  %-9s %3d files  %-44s uses %s" % (
                name, count[name], " ".join(sorted(modules[name])),
                " ".join(table.uses[name]) or "-"))
        print("\nIncludes between layers (number of includes):")
        for name in reversed(table.order):
            targets = ["%s (%d)" % (b, n) for (a, b), n in sorted(layer_edges.items(),
                       key=lambda kv: -table.order.index(kv[0][1])) if a == name]
            print("  %-9s -> %s" % (name, ", ".join(targets) or "-"))
        print("\nIncludes between modules:")
        for m in sorted(module_edges):
            print("  %-13s -> %s" % (m, " ".join(sorted(module_edges[m]))))
        if libraries:
            print("\nLink-level check of %d layer libraries done." % len(libraries))
        if args.no_sdl:
            print("SDL check of %s done." % ", ".join(os.path.basename(p) for p in args.no_sdl))
        print()

    if errors:
        print("%d problem(s):" % len(errors))
        for e in errors:
            print("  " + e)
        return 1
    if not args.quiet:
        print("No include from a lower layer to a higher one, no cycle between layers, "
              "SDL only in the platform's sdl files (%d files checked)." % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
