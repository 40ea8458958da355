#!/usr/bin/python3
"""Seals application bundles and builds signed update releases.

  make_release.py seal BUNDLE --key SEAL_KEY.pem --identifier ID --team TEAM
      Writes BUNDLE/Contents/_CodeSignature/seal.json: every file (size, SHA-256, owner-execute
      bit) and link (target) of the bundle, signed with the code-seal key. Link targets must be
      relative; one with "." or ".." parts is rewritten in its cleaned form first.

  make_release.py release --bundle NEW.app --version V --platform P --key SIGNING_KEY.pem
                          --out DIR [--base OLD.app --base-version V0] [--secondary none|lzma|djw]
      Writes DIR/software/ZorviRizadadore/P/: full/V.tar.gz, delta/V0-V.vcdiff (with --base)
      and manifest.json signed with the update-signing key. Both bundles must be sealed; the
      base must be byte for byte the installed bundle the delta applies to.

  make_release.py cdhash BUNDLE ARCH
      Prints the CDHash of a sealed bundle for arm64 or x86_64.

Signatures are Ed25519 made by `openssl pkeyutl`; archives by GNU tar and gzip; deltas by xdelta3.
"""
import argparse
import base64
import hashlib
import json
import os
import stat
import subprocess
import sys
import tempfile

SEAL_PATH = "Contents/_CodeSignature/seal.json"
BUNDLE_NAME = "ZorviRizadadore.app"
TOOL_ENV = {"PATH": "/usr/bin:/bin", "LC_ALL": "C"}


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False, sort_keys=True).encode("utf-8")


def sign(key, message):
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "message")
        target = os.path.join(work, "signature")
        with open(source, "wb") as out:
            out.write(message)
        subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", key, "-in", source, "-out", target],
                       check=True, env=TOOL_ENV)
        with open(target, "rb") as signature:
            return signature.read()


def envelope(payload, signature):
    return compact({"payload": base64.b64encode(payload).decode("ascii"),
                    "signature": base64.b64encode(signature).decode("ascii")})


def file_sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def bundle_entries(bundle):
    """Relative byte paths of every non-folder of the bundle, sorted as unsigned bytes."""
    root = os.fsencode(bundle)
    found = []
    for folder, folders, files in os.walk(root):
        for name in files + [f for f in folders if os.path.islink(os.path.join(folder, f))]:
            found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def save_file(path, data):
    """Writes the whole file beside its place, syncs it and renames it over the path."""
    folder = os.path.dirname(os.path.abspath(path))
    handle, temporary = tempfile.mkstemp(dir=folder, prefix="." + os.path.basename(path) + ".")
    try:
        with os.fdopen(handle, "wb") as out:
            out.write(data)
            out.flush()
            os.fsync(out.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
    with open(path, "rb") as check:
        if check.read() != data:
            sys.exit("%s did not read back as written" % path)


def cleaned_target(folder, target):
    """A link's target as the bundle tar holds it, the way the application writes it too: taken as
    a path from the link's folder, cleaned of "." and ".." parts, and relative to that folder
    when it lies inside."""
    cleaned = os.path.normpath(os.path.join(folder, target))
    return cleaned[len(folder) + 1:] if cleaned.startswith(folder + b"/") else cleaned


def link_stays_inside(bundle, path):
    """The links the bundle tar can hold: relative, resolving inside the bundle and, written out,
    staying inside the link's own folder in at most 100 bytes."""
    root = os.path.realpath(bundle)
    resolved = os.path.realpath(path)
    if not os.path.exists(path) or not resolved.startswith(root + b"/"):
        return False
    folder = os.path.dirname(path)
    target = os.readlink(path)
    if target.startswith(b"/"):
        return False
    cleaned = os.path.normpath(os.path.join(folder, target))
    if not cleaned.startswith(folder + b"/"):
        return False
    return len(cleaned[len(folder) + 1:]) <= 100


def write_cleaned_link(path):
    """Rewrites a link whose target has "." or ".." parts in the cleaned form the bundle tar
    holds, so that the seal, the bundle and every archive of it name the same target. Returns
    that target."""
    folder = os.path.dirname(path)
    target = os.readlink(path)
    cleaned = cleaned_target(folder, target)
    if cleaned != target:
        # Through a linked folder ".." leads elsewhere than its cleaned form says.
        if os.path.realpath(path) != os.path.realpath(os.path.join(folder, cleaned)):
            sys.exit("cannot seal %s: its target leads elsewhere than %s"
                     % (path.decode("utf-8", "replace"), cleaned.decode("utf-8", "replace")))
        temporary = os.path.join(folder, b".link-" + os.urandom(6).hex().encode())
        os.symlink(cleaned, temporary)
        os.replace(temporary, path)
    return cleaned


def check_tree(bundle):
    """Refuses what the seal cannot show: set-id or sticky bits, anything world-writable, a folder
    without a file or link beneath it, a second name of a file, a link leaving its folder."""
    root = os.path.abspath(os.fsencode(bundle))
    entries = bundle_entries(bundle)
    folders = set()
    for relative in entries + [SEAL_PATH.encode()]:
        parts = relative.split(b"/")
        for depth in range(1, len(parts)):
            folders.add(b"/".join(parts[:depth]))
    for folder, subfolders, files in os.walk(root):
        for name in subfolders + files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            shown = relative.decode("utf-8", "replace")
            info = os.lstat(path)
            if info.st_mode & (stat.S_ISUID | stat.S_ISGID | stat.S_ISVTX):
                sys.exit("cannot seal %s: set-id or sticky bit" % shown)
            if not stat.S_ISLNK(info.st_mode) and info.st_mode & stat.S_IWOTH:
                sys.exit("cannot seal %s: writable by anyone" % shown)
            if stat.S_ISDIR(info.st_mode) and relative not in folders:
                sys.exit("cannot seal %s: a folder without files" % shown)
            if stat.S_ISREG(info.st_mode) and info.st_nlink != 1:
                sys.exit("cannot seal %s: a hard link" % shown)
            if stat.S_ISLNK(info.st_mode) and os.readlink(path).startswith(b"/"):
                sys.exit("cannot seal %s: a link to an absolute path" % shown)
            if stat.S_ISLNK(info.st_mode) and not link_stays_inside(root, path):
                sys.exit("cannot seal %s: a link leaving its folder or the bundle" % shown)


def seal(bundle, key, identifier, team):
    check_tree(bundle)
    entries = []
    for relative in bundle_entries(bundle):
        if relative == SEAL_PATH.encode():
            continue
        path = os.path.join(os.fsencode(bundle), relative)
        info = os.lstat(path)
        entry = {"path": relative.decode("utf-8")}
        if stat.S_ISLNK(info.st_mode):
            entry.update(type="link", target=write_cleaned_link(path).decode("utf-8"))
        elif stat.S_ISREG(info.st_mode):
            entry.update(type="file", size=info.st_size, sha256=file_sha256(path),
                         exec=bool(info.st_mode & stat.S_IXUSR))
        else:
            sys.exit("cannot seal %s: neither a file nor a link" % relative.decode("utf-8", "replace"))
        entries.append(entry)
    payload = compact({"format": "zorvi-seal-1", "identifier": identifier, "team": team, "entries": entries})
    folder = os.path.join(bundle, os.path.dirname(SEAL_PATH))
    os.makedirs(folder, exist_ok=True)
    save_file(os.path.join(bundle, SEAL_PATH), envelope(payload, sign(key, payload)))
    return payload


def seal_payload(bundle):
    with open(os.path.join(bundle, SEAL_PATH), "rb") as source:
        return base64.b64decode(json.loads(source.read())["payload"])


def cdhash(bundle, architecture):
    message = b"ZORVI-CDHASH-1\0" + architecture.encode() + b"\0" + seal_payload(bundle)
    return hashlib.sha256(message).hexdigest()[:40]


def unclean_link(bundle):
    """The first link of the bundle whose target is not in its cleaned form, or None."""
    root = os.fsencode(os.path.abspath(bundle))
    for relative in bundle_entries(bundle):
        path = os.path.join(root, relative)
        if os.path.islink(path) and os.readlink(path) != cleaned_target(os.path.dirname(path), os.readlink(path)):
            return relative.decode("utf-8", "replace")
    return None


def bundle_tar(bundle, output):
    """The deterministic tar the application writes of an installed bundle, every link target in
    its cleaned form. Links are archived from copies that hold that form, the files from the
    bundle; tar reaches both folders through descriptors named in its list."""
    bundle = os.path.abspath(bundle)
    if os.path.basename(bundle) != BUNDLE_NAME:
        sys.exit("the bundle must be named " + BUNDLE_NAME)
    root = os.fsencode(bundle)
    with tempfile.TemporaryDirectory() as work:
        links = os.path.join(work, "links")
        os.mkdir(links)
        source = os.open(os.path.dirname(bundle), os.O_RDONLY | os.O_DIRECTORY)
        copies = os.open(links, os.O_RDONLY | os.O_DIRECTORY)
        try:
            lines = []
            current = None
            for relative in bundle_entries(bundle):
                path = os.path.join(root, relative)
                name = os.path.join(BUNDLE_NAME.encode(), relative)
                folder = source
                if os.path.islink(path):
                    copy = os.path.join(os.fsencode(links), name)
                    os.makedirs(os.path.dirname(copy), exist_ok=True)
                    os.symlink(cleaned_target(os.path.dirname(path), os.readlink(path)), copy)
                    folder = copies
                if folder != current:
                    lines.append(b"-C /dev/fd/%d" % folder)
                    current = folder
                lines.append(name)
            names = os.path.join(work, "names")
            with open(names, "wb") as out:
                out.write(b"".join(line + b"\n" for line in lines))
            subprocess.run(["tar", "--format=gnu", "--no-recursion", "--numeric-owner", "--owner=0", "--group=0",
                            "--mtime=@946684800", "--mode=go-w", "-cf", output, "-T", names],
                           check=True, env=TOOL_ENV, pass_fds=(source, copies))
        finally:
            os.close(source)
            os.close(copies)


def file_entry(path):
    return {"sha256": file_sha256(path), "size": os.path.getsize(path)}


def release(args):
    unclean = unclean_link(args.bundle)
    if unclean:
        sys.exit("%s: the link %s is not in its cleaned form; seal the bundle again" % (args.bundle, unclean))
    folder = os.path.join(args.out, "software", "ZorviRizadadore", args.platform)
    os.makedirs(os.path.join(folder, "full"), exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        target_tar = os.path.join(work, "target.tar")
        bundle_tar(args.bundle, target_tar)
        full = os.path.join(folder, "full", args.version + ".tar.gz")
        with open(full, "wb") as out:
            subprocess.run(["gzip", "-n", "-c", target_tar], check=True, stdout=out, env=TOOL_ENV)
        update = {
            "format": "tar-gzip-v1",
            "full": file_entry(full),
            "tar": file_entry(target_tar),
            "target_cdhash": {"arm64": cdhash(args.bundle, "arm64"), "x86_64": cdhash(args.bundle, "x86_64")},
        }
        if args.base:
            base_tar = os.path.join(work, "base.tar")
            bundle_tar(args.base, base_tar)
            os.makedirs(os.path.join(folder, "delta"), exist_ok=True)
            delta = os.path.join(folder, "delta", "%s-%s.vcdiff" % (args.base_version, args.version))
            subprocess.run(["xdelta3", "-e", "-f", "-S", args.secondary, "-s", base_tar, target_tar, delta],
                           check=True, env=TOOL_ENV)
            entry = file_entry(delta)
            entry.update({
                "from": args.base_version,
                "base": file_entry(base_tar),
                "base_cdhash": {"arm64": cdhash(args.base, "arm64"), "x86_64": cdhash(args.base, "x86_64")},
                "base_tree_sha256": file_sha256(base_tar),
                # The signature covers the raw SHA-256 of the delta file.
                "signature": base64.b64encode(sign(args.key, bytes.fromhex(entry["sha256"]))).decode("ascii"),
            })
            update["delta"] = entry
    manifest = {
        "manifest_version": 1,
        "product": "ZorviRizadadore",
        "platform": args.platform,
        "latest_version": args.version,
        "self_update": update,
    }
    payload = compact(manifest)
    save_file(os.path.join(folder, "manifest.json"), envelope(payload, sign(args.key, payload)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    sealing = commands.add_parser("seal")
    sealing.add_argument("bundle")
    sealing.add_argument("--key", required=True)
    sealing.add_argument("--identifier", required=True)
    sealing.add_argument("--team", required=True)
    releasing = commands.add_parser("release")
    releasing.add_argument("--bundle", required=True)
    releasing.add_argument("--version", required=True)
    releasing.add_argument("--platform", required=True)
    releasing.add_argument("--key", required=True)
    releasing.add_argument("--out", required=True)
    releasing.add_argument("--base")
    releasing.add_argument("--base-version")
    releasing.add_argument("--secondary", default="none", choices=["none", "lzma", "djw"])
    hashing = commands.add_parser("cdhash")
    hashing.add_argument("bundle")
    hashing.add_argument("architecture", choices=["arm64", "x86_64"])
    args = parser.parse_args()
    if args.command == "seal":
        seal(args.bundle, args.key, args.identifier, args.team)
    elif args.command == "release":
        if bool(args.base) != bool(args.base_version):
            parser.error("--base and --base-version go together")
        release(args)
    else:
        print(cdhash(args.bundle, args.architecture))
    return 0


if __name__ == "__main__":
    sys.exit(main())
