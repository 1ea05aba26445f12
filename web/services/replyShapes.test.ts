import axios, { type AxiosResponse } from 'axios';

import { apiError, serverErrorText } from '@/services/api';
import { acknowledgedReply, arrayReply, listItems, readReplyBody, recordReply, UNEXPECTED_REPLY, type Reply } from '@/services/replyShapes';

// A reply with `body` as the wire carried it (of the given type, when one is given), read as
// the API client reads every reply (a body that does not parse as JSON stays text).
async function replyWith(body: string, status = 200, type = ''): Promise<AxiosResponse> {
  const client = axios.create({
    transformResponse: [readReplyBody],
    adapter: async (config) => ({ data: body, status, statusText: '', headers: type ? { 'content-type': type } : {}, config, request: {} }),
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
    ['an empty 204', 204, '', ''],
    ['an empty 201', 201, '', ''],
    ['an empty 200 sent as JSON', 200, 'application/json', ''],
    ['a blank 200 sent as JSON', 200, 'application/json', ' \n'],
    ['a JSON record', 201, 'application/json', '{"id":3}'],
    ['an empty record', 200, 'application/json', '{}'],
    ['JSON null', 200, 'application/json', 'null'],
    ['JSON true', 200, 'application/json', 'true'],
    ['a list', 200, 'application/json', '[]'],
    ['a JSON text', 200, 'application/json; charset=utf-8', '"ok"'],
    ['a JSON text that is itself no JSON', 200, 'application/json', '"{\\"id\\":"'],
    ['a plain text', 200, 'text/plain', 'ok'],
    ['cut JSON without a type', 200, '', '{"id":'],
  ])('%s is a success', async (_name, status, type, body) => {
    const reply = await replyWith(body, status, type);
    expect(() => acknowledgedReply(reply)).not.toThrow();
  });

  it.each([
    ['a proxy page', 'text/html', '<html>blocked</html>'],
    ['a page with its charset', 'Text/HTML; charset=utf-8', '<html>blocked</html>'],
    ['an XHTML page', 'application/xhtml+xml', '<html xmlns="http://www.w3.org/1999/xhtml"/>'],
    ['an empty page', 'text/html', ''],
    ['cut JSON', 'application/json', '{"id":'],
    ['a page sent as JSON', 'application/json', '<html>blocked</html>'],
    ['cut JSON of a problem type', 'application/problem+json', '{"detail":"x'],
  ])('%s fails as an unexpected reply', async (_name, type, body) => {
    const reply = await replyWith(body, 200, type);
    expect(() => acknowledgedReply(reply)).toThrow(expect.objectContaining({ code: UNEXPECTED_REPLY }));
  });
});
