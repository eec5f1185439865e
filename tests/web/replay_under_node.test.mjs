// kevora-replay compiled for node prints, byte for byte, what the Linux one prints:
// on the example scripts, and on a few thousand random scripts.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

const nodeReplay = process.env.KEVORA_NODE_REPLAY;
const nodeBatch = process.env.KEVORA_NODE_REPLAY_BATCH;
const nativeReplay = process.env.KEVORA_NATIVE_REPLAY;
const scriptsDir = process.env.KEVORA_SCRIPTS;
const missing = !nodeReplay || !nodeBatch || !nativeReplay || !scriptsDir;

function run(command, args, input) {
  const result = spawnSync(command, args, { input, maxBuffer: 1 << 28 });
  return { status: result.status, out: result.stdout.toString('latin1'), err: result.stderr.toString('latin1') };
}

test('the example scripts give the same output, errors and status under node', { skip: missing && 'no replay programs given' }, () => {
  const scripts = readdirSync(scriptsDir).filter((name) => name.endsWith('.txt')).map((name) => join(scriptsDir, name));
  assert.ok(scripts.length >= 5);
  for (const script of [...scripts, join(scriptsDir, 'no_such_script.txt')]) {
    assert.deepEqual(run('node', [nodeReplay, script]), run(nativeReplay, [script]), script);
  }
  // From standard input, and with a wrong command line.
  const text = execFileSync('cat', [scripts[0]]);
  assert.deepEqual(run('node', [nodeReplay], text), run(nativeReplay, [], text));
  assert.deepEqual(run('node', [nodeReplay, 'a', 'b']), run(nativeReplay, ['a', 'b']));
});

// A small seeded generator, so a failing script can be made again from its number.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { next, int: (from, to) => from + Math.floor(next() * (to - from + 1)), pick: (list) => list[Math.floor(next() * list.length)] };
}

const keys = ['left', 'right', 'up', 'down', 'p'];
const badLines = ['key sideways', 'tick 0', 'colors 1 2', 'colors 1 2 4', 'row 12 0000000', 'row 3 00000', 'row 3 0000004',
  'jump', 'tick many', 'dump now'];

// With its queue empty a spawn takes its colours from the clock, so every script
// first queues one triple for each spawn it could make: one at start-up, one per New
// Game, one per tick.
function randomScript(random) {
  const lines = [];
  const length = random.int(1, 60);
  for (let i = 0; i < length; ++i) {
    const roll = random.next();
    if (roll < 0.16) lines.push(`colors ${random.int(1, 3)} ${random.int(1, 3)} ${random.int(1, 3)}`);
    else if (roll < 0.24) lines.push(`row ${random.int(1, 11)} ${Array.from({ length: 7 }, () => random.pick('0000123')).join('')}`);
    else if (roll < 0.48) lines.push(random.next() < 0.3 ? 'tick' : `tick ${random.int(1, 25)}`);
    else if (roll < 0.74) lines.push(random.next() < 0.5 ? `key ${random.pick(keys)}` : `key ${random.pick(keys)} ${random.int(1, 12)}`);
    else if (roll < 0.78) lines.push('newgame');
    else if (roll < 0.82) lines.push('togglesound');
    else if (roll < 0.87) lines.push('check');
    else if (roll < 0.97) lines.push('dump');
    else if (roll < 0.99) lines.push(random.pick(['', '# a comment', '\ttick  2 ']));
    else lines.push(random.pick(badLines));
  }
  lines.push('dump');
  let spawns = 1;
  for (const line of lines) {
    const [command, count] = line.trim().split(/\s+/);
    if (command === 'newgame') spawns += 1;
    if (command === 'tick') spawns += Number(count ?? 1) || 1;
  }
  const colours = Array.from({ length: spawns }, () => `colors ${random.int(1, 3)} ${random.int(1, 3)} ${random.int(1, 3)}`);
  return [...colours, ...lines].join(random.next() < 0.2 ? '\r\n' : '\n') + '\n';
}

// What kevora-replay-batch prints for each script of the list, made from the Linux
// kevora-replay run once per script. One shell starts the runs: from node, a spawn
// each took twice the processor's time of the replays themselves.
function nativeRecords(list) {
  const frame = 'while IFS= read -r f; do printf "== %s\\n" "$f"; s=0; "$0" "$f" 2>"$f.err" || s=$?; '
    + 'printf "== status %d\\n" "$s"; cat "$f.err"; done';
  return execFileSync('sh', ['-c', frame, nativeReplay], { input: readFileSync(list), maxBuffer: 1 << 28 }).toString('latin1');
}

// The script whose record holds the first byte where the two outputs part.
function scriptAtFirstDifference(expected, found) {
  let at = 0;
  while (at < expected.length && expected[at] === found[at]) ++at;
  const headers = [...expected.slice(0, at + 1).matchAll(/^== (?!status )(.*)$/gm)];
  return headers.at(-1)?.[1] ?? 'before the first script';
}

test('three thousand random scripts give the same output under node as on Linux', { skip: missing && 'no replay programs given' }, () => {
  const folder = mkdtempSync(join(tmpdir(), 'kevora-replay-'));
  try {
    const random = generator(20261222);
    const scripts = [];
    for (let i = 0; i < 3000; ++i) {
      const path = join(folder, `random_${i}.txt`);
      writeFileSync(path, randomScript(random));
      scripts.push(path);
    }
    const list = join(folder, 'list.txt');
    writeFileSync(list, scripts.map((script) => `${script}\n`).join(''));
    const underNode = execFileSync('node', [nodeBatch, list], { maxBuffer: 1 << 28 }).toString('latin1');
    const native = nativeRecords(list);
    assert.equal((native.match(/^== status /gm) ?? []).length, scripts.length, 'the Linux runs of every script');
    assert.ok(underNode === native, `under node the output parts from Linux's in ${scriptAtFirstDifference(native, underNode)}`);
    // The scripts reach the error paths too, not only the happy ones.
    const bad = (native.match(/^== status [1-9]/gm) ?? []).length;
    assert.ok(bad > 10 && bad < scripts.length / 2, `${bad} scripts had a bad line`);
    // And kevora-replay itself, not only its library, on some of them.
    for (const script of scripts.slice(0, 20)) assert.deepEqual(run('node', [nodeReplay, script]), run(nativeReplay, [script]));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});
