import { isUnexpectedReply } from '@/services/replyShapes';
import { withJsonReply } from '@/services/__testing__/jsonReply';
import { callWithReply, type ReplyKind } from '@/services/__testing__/replyKinds';
import { getShopStatus } from '@/services/shop';
import { getShopOrders } from '@/services/shopOrders';

// What the shop tab and the orders list make of each reply a proxy may give: a JSON answer
// is read as the screens say (a closed shop, no orders); only a failed call is a failure.
describe('shop status and orders under odd replies', () => {
  it.each<[ReplyKind, 'closed' | 'failure']>([
    ['html 200', 'failure'],
    ['cut json 200', 'failure'],
    ['empty 200', 'failure'],
    ['html 500', 'failure'],
    ['network', 'failure'],
    ['wrong shape 200', 'closed'],
    ['null 200', 'closed'],
    ['empty 204', 'closed'],
  ])('the status on %s: %s', async (kind, expected) => {
    const result = await callWithReply(kind, getShopStatus);
    if (expected === 'failure') expect(result.ok).toBe(false);
    else expect(result.ok && result.value.is_closed !== false).toBe(true);
  });

  it.each<[ReplyKind, 'none' | 'failure']>([
    ['html 200', 'failure'],
    ['cut json 200', 'failure'],
    ['empty 200', 'failure'],
    ['html 500', 'failure'],
    ['network', 'failure'],
    ['wrong shape 200', 'none'],
    ['null 200', 'none'],
    ['empty 204', 'none'],
  ])('the orders on %s: %s', async (kind, expected) => {
    const result = await callWithReply(kind, getShopOrders);
    if (expected === 'failure') expect(result.ok).toBe(false);
    else expect(result).toEqual({ ok: true, value: [] });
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
