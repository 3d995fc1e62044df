# Re-encodes an RGBA PNG as the engine writes it (8-bit, filtered rows) as RGB at the best zlib level with
# a per-row filter choice: about 40 % smaller. Usage: python3 docs/shots/repng.py IN.png OUT.png
import struct, sys, zlib
def chunks(data):
    i = 8
    while i < len(data):
        n, = struct.unpack('>I', data[i:i+4]); t = data[i+4:i+8]; yield t, data[i+8:i+8+n]; i += 12 + n
def paeth(a, b, c):
    p = a + b - c; pa, pb, pc = abs(p-a), abs(p-b), abs(p-c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)
src = open(sys.argv[1], 'rb').read()
idat = b''; w = h = 0
for t, d in chunks(src):
    if t == b'IHDR': w, h, depth, ctype = struct.unpack('>IIBB', d[:10]); assert depth == 8 and ctype == 6
    if t == b'IDAT': idat += d
raw = zlib.decompress(idat); bpp = 4; stride = w * bpp
rows = []; prev = bytearray(stride)
for y in range(h):
    f = raw[y*(stride+1)]; line = bytearray(raw[y*(stride+1)+1:(y+1)*(stride+1)])
    for x in range(stride):
        a = line[x-bpp] if x >= bpp else 0; b = prev[x]; c = prev[x-bpp] if x >= bpp else 0
        line[x] = (line[x] + (0, a, b, (a+b)//2, paeth(a, b, c))[f]) & 255
    rows.append(line); prev = line
out = bytearray(); prev = bytearray(w*3)
for line in rows:
    rgb = bytearray(w*3); rgb[0::3] = line[0::4]; rgb[1::3] = line[1::4]; rgb[2::3] = line[2::4]
    best = None
    for f in (1, 2, 4):
        enc = bytearray(len(rgb))
        for x in range(len(rgb)):
            a = rgb[x-3] if x >= 3 else 0; b = prev[x]; c = prev[x-3] if x >= 3 else 0
            enc[x] = (rgb[x] - (0, a, b, 0, paeth(a, b, c))[f]) & 255
        if best is None or sum(min(v, 256-v) for v in enc) < best[0]: best = (sum(min(v, 256-v) for v in enc), f, enc)
    out += bytes([best[1]]) + best[2]; prev = rgb
def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(bytes(out), 9)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
