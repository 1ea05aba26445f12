import axios, { type AxiosResponse } from 'axios';

import { apiError, serverErrorText } from '@/services/api';
import { acknowledgedReply, arrayReply, listItems, recordReply, UNEXPECTED_REPLY, type Reply } from '@/services/replyShapes';

// A 200 answered with `body` as the wire carried it, read by axios as every service's
// request is (a body that does not parse as JSON stays text).
async function replyWith(body: string): Promise<AxiosResponse> {
  const client = axios.create({
    adapter: async (config) => ({ data: body, status: 200, statusText: 'OK', headers: {}, config, request: {} }),
  });
  return client.get('/anything/');
}

const readers: Record<string, (reply: Reply) => unknown> = {
  list: listItems,
  record: recordReply,
  array: arrayReply,
};

describe('a 2xx reply whose body is not the JSON expected fails like a failed request', () => {
  it.each([
    ['a proxy page', 'list', '<html>proxy error</html>'],
    ['cut JSON', 'list', '{"results":[{"id":1},{"id"'],
    ['an empty body', 'list', ''],
    ['a JSON text', 'list', '"ok"'],
    ['JSON null', 'list', 'null'],
    ['a list for a record', 'record', '[{"id":1}]'],
    ['a number for a record', 'record', '42'],
    ['cut JSON with a text in it', 'record', '{"detail":"Invalid credentials","id":'],
    ['an object for a bare list', 'array', '{"results":[]}'],
  ])('%s (%s reader)', async (_name, reader, body) => {
    const reply = await replyWith(body);
    let failure: unknown = null;
    try {
      readers[reader](reply);
    } catch (error) {
      failure = error;
    }
    expect(axios.isAxiosError(failure)).toBe(true);
    expect(failure).toMatchObject({ code: UNEXPECTED_REPLY, response: { status: 200 } });
    // The screen shows its own sentence: no "(error 200)", and never text out of the body.
    expect(apiError(failure, 'دریافت فهرست انجام نشد.')).toBe('دریافت فهرست انجام نشد.');
    expect(serverErrorText(failure)).toBeNull();
    expect((failure as { response: { data: unknown } }).response.data).toBeNull();
  });

  it.each([
    ['an empty bare list', 'list', '[]', []],
    ['an empty paged list', 'list', '{"results":[],"count":0}', []],
    ['a paged list without results', 'list', '{"count":3}', []],
    ['a list holding nulls and texts', 'list', '{"results":[null,"x",{"id":1}]}', [{ id: 1 }]],
    ['an empty record', 'record', '{}', {}],
    ['an empty bare list', 'array', '[]', []],
  ])('%s (%s reader) is read as it stands', async (_name, reader, body, expected) => {
    expect(readers[reader](await replyWith(body))).toEqual(expected);
  });
});

describe('a write whose reply is not read', () => {
  it.each([
    ['an empty 204', 204, '', true],
    ['a JSON record', 201, '{"id":3}', true],
    ['an empty record', 200, '{}', true],
    ['a proxy page', 200, '<html>blocked</html>', false],
    ['cut JSON', 200, '{"id":', false],
    ['an empty 200', 200, '', false],
    ['JSON null', 200, 'null', false],
    ['a list', 200, '[]', false],
  ])('%s', async (_name, status, body, accepted) => {
    const client = axios.create({
      adapter: async (config) => ({ data: body, status, statusText: '', headers: {}, config, request: {} }),
    });
    const reply = await client.post('/anything/');
    if (accepted) expect(() => acknowledgedReply(reply)).not.toThrow();
    else expect(() => acknowledgedReply(reply)).toThrow(expect.objectContaining({ code: UNEXPECTED_REPLY }));
  });
});
