// Errors that route handlers throw; the app's error handler turns them into replies whose
// body the web client's error wording can read: {"detail": "..."} or {"field": ["..."]}.
export class HttpError extends Error {
  constructor(status, body) {
    super(typeof body === 'string' ? body : JSON.stringify(body));
    this.status = status;
    this.body = typeof body === 'string' ? { detail: body } : body;
  }
}

export const badRequest = (body) => new HttpError(400, body);
export const notFound = (detail = 'Not found.') => new HttpError(404, detail);
export const forbidden = (detail) => new HttpError(403, detail);
export const unauthorized = (detail, code) =>
  new HttpError(401, code ? { detail, code } : { detail });

export const fieldError = (field, message) => badRequest({ [field]: [message] });
