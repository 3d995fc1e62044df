// Plays the web build in headless Chromium, as a player on a phone would, and replays a shipped
// scenario in the page to compare it with the native headless run of the same file.
//
//   node tests/web/browser_test.mjs [--web DIR] [--native BINARY] [--shots DIR]
//
// DIR is the folder scripts/web prints (default build-web/public); BINARY the desktop curvekick (default
// build/apps/curvekick/curvekick; the comparisons with it are skipped when it is missing). Chromium is
// $CK_CHROMIUM, else chromium (or chromium-browser, google-chrome) on PATH. Prints one line per check
// and "N passed, N failed" last; exits 1 when a check failed.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// puppeteer-core is installed beside the build (scripts/web-test does it), not in the source tree.
const modules = path.resolve(root, process.env.CK_WEB_TEST_MODULES || 'build-web/browser-test');
const puppeteer = createRequire(path.join(modules, 'package.json'))('puppeteer-core');
const arg = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? path.resolve(process.argv[i + 1]) : fallback;
};
const webDir = arg('--web', path.join(root, 'build-web/public'));
const nativeBin = arg('--native', path.join(root, process.env.CK_BUILD_DIR || 'build', 'apps/curvekick/curvekick'));
const shots = arg('--shots', path.join(root, 'build-web/test-shots'));
const scenarioName = 'clear_stage1_then_next.json';
// A phone: 360 x 640 CSS pixels at 3 device pixels each, so the canvas draws 1080 x 1920 like the
// headless runs, and the scenarios' pixels map onto the page by a factor of 3.
const phone = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

function findChromium() {
  if (process.env.CK_CHROMIUM) return process.env.CK_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error('no Chromium: install Debian\'s chromium or set CK_CHROMIUM to a Chromium binary');
}

// A static server for the web folder on loopback, with the types the browser insists on.
function serve(dir) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.data': 'application/octet-stream', '.png': 'image/png' };
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = path.join(dir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(dir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const state = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._ck_page_state())));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits are in real seconds, generous: the page draws with a software renderer here, slowly on a busy
// machine, and the game's clock then runs behind the wall clock.
async function waitFor(page, what, test, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page).catch(() => null);
    if (last && test(last)) return last;
    await sleep(50);
  }
  throw new Error(`timed out after ${seconds} s waiting for ${what} (screen ${last?.screen}, stage ${last?.stage})`);
}

const byText = (s, text) => s.objects.find((o) => o.text === text && o.active);
const byPath = (s, end) => s.objects.find((o) => o.path === end || o.path.endsWith('/' + end));

// Game pixels (origin bottom-left, 1080 x 1920) to the page's CSS pixels.
function toPage(s, [x, y]) {
  return { x: (x * phone.width) / s.width, y: ((s.height - y) * phone.height) / s.height };
}

async function drag(page, s, from, to, seconds) {
  const a = toPage(s, from);
  const b = toPage(s, to);
  const steps = Math.max(1, Math.round(seconds * 60));
  await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(1000 / 60);
  }
  await page.touchscreen.touchEnd();
}

async function mouseDrag(page, s, from, to, seconds) {
  const a = toPage(s, from);
  const b = toPage(s, to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  const steps = Math.max(1, Math.round(seconds * 60));
  for (let i = 1; i <= steps; i++) {
    await page.mouse.move(a.x + ((b.x - a.x) * i) / steps, a.y + ((b.y - a.y) * i) / steps);
    await sleep(1000 / 60);
  }
  await page.mouse.up();
}

async function tapObject(page, s, end) {
  const o = byPath(s, end);
  if (!o || !o.rect) throw new Error(`no UI element ${end} on screen`);
  const p = toPage(s, [o.rect[0] + o.rect[2] / 2, o.rect[1] + o.rect[3] / 2]);
  await page.touchscreen.tap(p.x, p.y);
}

// Mean difference (0-255) of two pictures, both scaled to 108 x 192 in the page.
async function pictureDifference(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async (src) => {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = new OffscreenCanvas(108, 192);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0, 108, 192);
      return g.getImageData(0, 0, 108, 192).data;
    };
    const [pa, pb] = [await pixels(a), await pixels(b)];
    let sum = 0;
    for (let i = 0; i < pa.length; i += 4)
      sum += (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
    return sum / (pa.length / 4);
  }, a, b);
}

// Distinct colours (in steps of 16) in a picture: a blank or one-colour page has a handful.
async function colourCount(page, src) {
  return page.evaluate(async (src) => {
    const img = new Image();
    img.src = src;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4) seen.add(((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4));
    return seen.size;
  }, src);
}

const dataUrl = (file) => 'data:image/png;base64,' + fs.readFileSync(file).toString('base64');

function nativeRun(args) {
  return execFileSync(nativeBin, ['--headless', ...args], { encoding: 'utf8', maxBuffer: 64 << 20,
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
}

// The events both runs must agree on, frame for frame.
const comparable = new Set(['scene_loaded', 'screen', 'kick', 'goal', 'lose', 'sound', 'save', 'end']);
function eventKeys(lines) {
  return lines.map((l) => JSON.parse(l)).filter((e) => comparable.has(e.type))
    .map((e) => { const { t, velocity, json, ...rest } = e; return JSON.stringify(rest); });
}
function velocities(lines) {
  return lines.map((l) => JSON.parse(l)).filter((e) => e.type === 'kick').map((e) => e.velocity);
}

async function main() {
  if (!fs.existsSync(path.join(webDir, 'curvekick.wasm')))
    throw new Error(`${webDir} has no web build: run scripts/web first`);
  fs.mkdirSync(shots, { recursive: true });
  const haveNative = fs.existsSync(nativeBin);
  const server = await serve(webDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'curvekick-chromium-'));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to start as root otherwise
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args,
                                           userDataDir: profile, defaultViewport: phone });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

    // Load, first frame, first stage.
    const loadStart = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction('window.ckFirstFrameMs !== undefined || window.ckError !== undefined',
                               { timeout: 120000 });
    const error = await page.evaluate(() => window.ckError);
    if (!check(!error, 'the page starts the game', error)) return;
    const firstFrame = await page.evaluate(() => window.ckFirstFrameMs);
    check(true, 'first frame', `${Math.round(firstFrame)} ms after the page started (${Date.now() - loadStart} ms with the load)`);
    // A phone's browser holds sound back until the page is touched; headless Chromium does not, so the
    // test holds it back itself, as the phone would, and sees the first touch start it.
    const audio = () => page.evaluate(() => Module.SDL2?.audioContext?.state || 'none');
    await page.evaluate(() => Module.SDL2?.audioContext?.suspend());
    const audioBefore = await audio();

    // A first visit meets the daily login wheel, as a player does: wait for the spin, claim the coins.
    // The wheel opens a moment after the splash gives way to the game: let that moment pass.
    let s = await waitFor(page, 'stage 1 or the login wheel', (s) => (s.screen === 'Game' || s.screen === 'Login') && s.stage === 1, 60);
    await sleep(1500);
    s = await state(page);
    let coins = s.coins;
    if (s.screen === 'Login') {
      s = await waitFor(page, 'the claim button', (s) => byPath(s, 'LoginCanvas/ClaimButton')?.interactable, 90);
      await tapObject(page, s, 'LoginCanvas/ClaimButton');
      s = await waitFor(page, 'stage 1 after the claim', (s) => s.screen === 'Game' && s.coins > coins, 30);
      check(true, 'the login wheel pays out by touch', `${coins} -> ${s.coins} coins`);
      const audioAfter = await audio();
      check(audioBefore !== 'running' && audioAfter === 'running', 'sound starts with the first touch',
            `audio ${audioBefore} before, ${audioAfter} after`);
      coins = s.coins;
    }
    check(s.width === 1080 && s.height === 1920, 'the canvas draws at the phone\'s pixel ratio',
          `${s.width} x ${s.height}`);
    await sleep(1000);
    s = await state(page);
    const stage1 = path.join(shots, 'stage1.png');
    await page.screenshot({ path: stage1 });
    const label = byText(s, 'LEVEL 001');
    check(label && label.rect, 'stage 1 shows its label', label ? `at ${label.rect}` : 'no "LEVEL 001"');
    const drawn = (tag) => s.objects.some((o) => o.tag === tag && o.active && o.visible !== false);
    check(drawn('Player') && drawn('SoccerBall') && s.objects.some((o) => /Goal/.test(o.path) && o.active),
          'the kicker, the ball and the goal are in the stage');
    const colours = await colourCount(page, dataUrl(stage1));
    check(colours > 40, 'the stage is drawn (not a blank canvas)', `${colours} colours`);
    if (haveNative) {
      const native = path.join(shots, 'stage1-native.png');
      nativeRun(['--seconds', '4.5', '--screen', '1080x1920', '--now', '2000-01-01T12:00:00', '--screenshot', native]);
      const diff = await pictureDifference(page, dataUrl(stage1), dataUrl(native));
      check(diff < 12, 'WebGL 2 draws stage 1 as desktop OpenGL does', `mean difference ${diff.toFixed(1)} / 255`);
    }

    // A hidden tab runs no frames; shown again, the game goes on.
    const visibility = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await visibility(true);
    const hiddenAt = (await state(page)).frame;
    await sleep(500);
    const hiddenLater = (await state(page)).frame;
    await visibility(false);
    await sleep(500);
    const shownLater = (await state(page)).frame;
    check(hiddenLater === hiddenAt && shownLater > hiddenLater, 'a hidden tab pauses the game and showing it resumes',
          `frames ${hiddenAt} -> ${hiddenLater} hidden, ${shownLater} shown`);
    s = await state(page);

    // The drag that clears stage 1, by touch; the clear screen; next; stage 2.
    await drag(page, s, [540, 600], [740, 640], 0.4);
    s = await waitFor(page, 'the clear screen', (s) => s.screen === 'Clear', 30);
    check(true, 'a touch drag clears stage 1');
    s = await waitFor(page, 'the next button', (s) => byPath(s, 'ClearCanvas/NextButton')?.active, 15);
    await page.screenshot({ path: path.join(shots, 'clear.png') });
    await tapObject(page, s, 'ClearCanvas/NextButton');
    s = await waitFor(page, 'LEVEL 002', (s) => s.screen === 'Game' && s.stage === 2 && byText(s, 'LEVEL 002'), 15);
    check(true, 'tapping next shows LEVEL 002');

    // The save record persists: turn the sound switch off, reload, find it still off.
    const record = () => page.evaluate(() => localStorage.getItem('curvekick/save'));
    const before = JSON.parse((await record()) || 'null');
    check(before && before.isOffSE === false, 'the save record is in the browser\'s storage', JSON.stringify(before));
    const soundSwitch = byPath(s, 'SwitchSEButton');
    if (check(soundSwitch?.active && soundSwitch.rect, 'the sound switch is on the game screen')) {
      await tapObject(page, s, 'SwitchSEButton');
      const off = await page.waitForFunction(() => JSON.parse(localStorage.getItem('curvekick/save')).isOffSE === true,
                                             { timeout: 5000 }).then(() => true, () => false);
      check(off, 'tapping it turns sound off in the stored record');
    }
    await page.goto(url + '?events=1', { waitUntil: 'load' });
    await page.waitForFunction('window.ckFirstFrameMs !== undefined', { timeout: 120000 });
    s = await waitFor(page, 'stage 1 after the reload', (s) => s.screen === 'Game' && s.stage === 1, 60);
    const after = JSON.parse((await record()) || 'null');
    check(after && after.isOffSE === true, 'after a reload the switch is still off', JSON.stringify(after));
    check(s.coins === coins, 'after a reload the coins are still there', `${s.coins} coins`);
    const activations = () => page.evaluate(() => (Module.ckEvents || []).filter((l) => l.includes('"type":"app_activated"')).length);
    const activatedBefore = await activations();
    await visibility(true);
    await sleep(200);
    await visibility(false);
    await sleep(500);
    check((await activations()) === activatedBefore + 1, 'showing the tab again activates the app with the social SDK',
          `${activatedBefore} activation(s) at start-up, then ${await activations()}`);
    await mouseDrag(page, s, [540, 600], [740, 640], 0.4);
    await waitFor(page, 'the clear screen', (s) => s.screen === 'Clear', 30);
    check(true, 'a mouse drag clears stage 1 too');
    const sounds = await page.evaluate(() => (Module.ckEvents || []).filter((l) => l.includes('"type":"sound"')));
    check(sounds.length === 0, 'with the switch off the clear plays no sound', `${sounds.length} sound events`);

    // The same scenario file in the page and natively: the same events on the same frames.
    // Clear of the login wheel as the native scenario runs are (--now there, now= here).
    const noBonus = '2000-01-01T12:00:00';
    await page.goto(`${url}?scenario=${scenarioName}&now=${noBonus}`, { waitUntil: 'load' });
    await page.waitForFunction('window.Module && Module.ckScenarioStatus !== undefined || window.ckError',
                               { timeout: 180000 });
    const replay = await page.evaluate(() => ({ status: Module.ckScenarioStatus, events: Module.ckEvents || [],
                                                error: window.ckError }));
    check(replay.status === 0, `the page replays ${scenarioName}`, replay.error || `status ${replay.status}`);
    // With the switch on (the scenario's fresh store) the same clear does play its sound.
    check(replay.events.some((l) => l.includes('"type":"sound"')), 'with the switch on the clear plays a sound');
    if (haveNative) {
      const file = path.join(root, 'tests/game/stages/scenarios', scenarioName);
      const native = nativeRun(['--scenario', file, '--now', noBonus, '--events', '-']).trim().split('\n');
      const [a, b] = [eventKeys(replay.events), eventKeys(native)];
      const first = a.findIndex((e, i) => e !== b[i]);
      check(a.length === b.length && first < 0, 'browser and native runs agree event for event',
            first < 0 ? `${a.length} events` : `first difference: page ${a[first]} / native ${b[first]}`);
      const [va, vb] = [velocities(replay.events), velocities(native)];
      const worst = Math.max(0, ...va.flatMap((v, i) => v.map((x, k) => Math.abs(x - (vb[i] || [])[k]))));
      check(va.length === vb.length && worst < 1e-3, 'the kicks leave with the same velocity',
            `${va.length} kicks, largest difference ${worst.toExponential(1)}`);
    }
    check(errors.length === 0, 'no script errors in the page', errors.slice(0, 3).join(' | '));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main()
  .catch((e) => check(false, 'browser test', e.message))
  .finally(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
  });
