import { apiError } from '@/services/api';
import { callWithReply, REPLY_KIND_NAMES, REPLY_KINDS, withJsonReply } from '@/services/__testing__/replyKinds';
import { getCourseInvoiceDownloadUrl, getShopInvoiceDownloadUrl } from '@/services/invoices';
import { resolveProductVariant } from '@/services/shop';

const FALLBACK = 'بررسی انجام نشد.';

// The error a send failed with; a send that succeeds fails the test.
async function failureOf(outcome: Promise<unknown>): Promise<unknown> {
  const settled = await outcome.then(
    (value) => ({ ok: true as const, value }),
    (error: unknown) => ({ ok: false as const, error }),
  );
  if (settled.ok) throw new Error(`expected a failure, got ${JSON.stringify(settled.value)}`);
  return settled.error;
}

// The shop's sends whose reply the screens read: the variant's price, the invoice's address.
const SENDS: [string, () => Promise<unknown>][] = [
  ['variant lookup', () => resolveProductVariant(102, [1, 4, 7])],
  ['course invoice link', () => getCourseInvoiceDownloadUrl(12)],
  ['shop invoice link', () => getShopInvoiceDownloadUrl(5)],
];

// Every send reads members of its reply, so no reply kind (204 included) is a success.
describe.each(SENDS)('%s', (_name, send) => {
  it.each(REPLY_KIND_NAMES)('fails on %s', async (kind) => {
    const result = await callWithReply(kind, send);
    expect(result.ok).toBe(false);
    // A 2xx that is not the reply asked for holds no message: the screen's own sentence shows.
    if (!result.ok && REPLY_KINDS[kind].status >= 200 && REPLY_KINDS[kind].status < 300) {
      expect(apiError(result.error, FALLBACK)).toBe(FALLBACK);
    }
  });
});

describe('replies without the members the screens read', () => {
  it.each<[string, unknown, boolean]>([
    ['an available combination with its price', { available: true, variant_id: 3, price_toman: 910_000 }, true],
    ['an available combination whose price is left to the product', { available: true, variant_id: 3, price_toman: null }, true],
    ['an unavailable combination with its message only', { available: false, message: 'ناموجود' }, true],
    ['an empty record', {}, false],
    ['availability as text', { available: 'true', price_toman: 910_000 }, false],
    ['an available combination without a price', { available: true, variant_id: 3 }, false],
    ['an available combination with a price as text', { available: true, variant_id: 3, price_toman: '910000' }, false],
  ])('variant lookup: %s', async (_name, reply, succeeds) => {
    const outcome = withJsonReply(reply, () => resolveProductVariant(102, [1, 4, 7]));
    if (succeeds) await expect(outcome).resolves.toMatchObject({ available: (reply as { available: boolean }).available });
    else expect(apiError(await failureOf(outcome), FALLBACK)).toBe(FALLBACK);
  });

  it.each<[string, unknown, string | null]>([
    ['an address', { download_url: 'https://cdn.example/i.pdf' }, 'https://cdn.example/i.pdf'],
    ['an empty record', {}, null],
    ['an empty address', { download_url: '' }, null],
  ])('invoice link: %s', async (_name, reply, expected) => {
    const outcome = withJsonReply(reply, () => getShopInvoiceDownloadUrl(5));
    if (expected) await expect(outcome).resolves.toBe(expected);
    else expect(apiError(await failureOf(outcome), FALLBACK)).toBe(FALLBACK);
  });
});
