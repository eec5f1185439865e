// Lighthouse's audits of the built page, in its default mobile mode (a phone's
// screen, touch and a throttled network and processor), on Debian's Chromium.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import lighthouse from 'lighthouse';

import { startBrowser } from './harness.mjs';

let env;
before(async () => { env = await startBrowser({ wholeBrowser: true }); });
after(async () => { await env?.close(); });

// The labels' red, green and yellow on the window's grey are the game's design, and
// too light for the contrast Lighthouse asks of text.
const designColours = ['#ff0000', '#00ff00', '#ffff00'];
// The performance score is worked out from this machine's own run of the page, so
// a machine busy with other suites can mark it down: a low one is measured again,
// twice at most.
const performanceRuns = 3;

// Lighthouse's warnings (a processor slower than it expects, say) are told, not failed.
async function audit(t) {
  const port = Number(new URL(env.browser.wsEndpoint()).port);
  const { lhr } = await lighthouse(env.url, { port, output: 'json', logLevel: 'error' });
  for (const warning of lhr.runWarnings) t.diagnostic(`Lighthouse: ${warning}`);
  return lhr;
}

test('Lighthouse: performance 0.95 or more, best practices and SEO 1, every accessibility audit passed but the design colours\' contrast', async (t) => {
  let lhr = await audit(t);
  const performance = [lhr.categories.performance.score];
  while (performance.at(-1) < 0.95 && performance.length < performanceRuns) {
    lhr = await audit(t);
    performance.push(lhr.categories.performance.score);
  }
  t.diagnostic(`performance ${performance.join(', ')}; accessibility ${lhr.categories.accessibility.score}`);
  assert.ok(performance.at(-1) >= 0.95, `performance ${performance.join(', ')}`);
  assert.equal(lhr.categories['best-practices'].score, 1, 'best practices');
  assert.equal(lhr.categories.seo.score, 1, 'SEO');

  const failed = lhr.categories.accessibility.auditRefs.map((ref) => lhr.audits[ref.id])
    .filter((found) => found.score !== null && found.score < 1);
  assert.deepEqual(failed.map((found) => found.id).filter((id) => id !== 'color-contrast'), [], 'accessibility audits failed');
  for (const item of lhr.audits['color-contrast'].details?.items ?? []) {
    const colour = /foreground color: (#[0-9a-f]{6})/.exec(item.node.explanation)?.[1];
    assert.ok(designColours.includes(colour), `too little contrast: ${item.node.snippet} (${item.node.explanation})`);
  }
});
