import { isUnexpectedReply } from '@/services/replyShapes';
import { callWithReply, REPLY_KIND_NAMES, withJsonReply, type ReplyKind } from '@/services/__testing__/replyKinds';
import { getShopStatus } from '@/services/shop';
import { getShopOrders } from '@/services/shopOrders';

// What the shop tab and the orders list make of each reply a proxy may give: a JSON answer
// is read as the screens say (a closed shop, no orders); only a failed call is a failure.
const ANSWERS: ReplyKind[] = ['wrong shape 200', 'null 200', 'true 200', 'empty record 200', 'empty 204'];

describe('shop status and orders under odd replies', () => {
  it.each(REPLY_KIND_NAMES)('%s: a JSON answer closes the shop and lists no orders, anything else fails both', async (kind) => {
    const status = await callWithReply(kind, getShopStatus);
    const orders = await callWithReply(kind, getShopOrders);
    if (ANSWERS.includes(kind)) {
      expect(status.ok && status.value.is_closed !== false).toBe(true);
      expect(orders).toEqual({ ok: true, value: [] });
    } else {
      expect(status.ok).toBe(false);
      expect(orders.ok).toBe(false);
    }
  });

  it('fails a page in place of JSON as the unexpected reply, so screens show their own sentence', async () => {
    const result = await callWithReply('html 200', getShopOrders);
    expect(!result.ok && isUnexpectedReply(result.error)).toBe(true);
  });

  it.each<[unknown, boolean]>([
    [{ is_closed: false }, false],
    [{ is_closed: true }, true],
    [{}, true],
    [{ is_closed: 'false' }, true],
    [{ is_closed: null }, true],
  ])('the status %j closes the shop: %p', async (reply, closed) => {
    expect((await withJsonReply(reply, getShopStatus)).is_closed !== false).toBe(closed);
  });

  it.each<[unknown, number[]]>([
    [{ results: [{ id: 1 }, null, { id: 'x' }, { id: 2 }] }, [1, 2]],
    [{ count: 1 }, []],
    [[{ id: 1 }], []],
  ])('the orders of %j', async (reply, ids) => {
    expect((await withJsonReply(reply, getShopOrders)).map((order) => order.id)).toEqual(ids);
  });
});
