import { authenticate, issueAccessToken, issueTokens, requireUser } from '../lib/auth.js';
import { consumeCode, emailKey, issueCode, phoneKey } from '../lib/codes.js';
import { badRequest, fieldError, notFound, unauthorized } from '../lib/errors.js';
import { checkPassword, hashPassword } from '../lib/passwords.js';
import { readUpload } from '../lib/uploads.js';
import { publicUser } from '../seed/users.js';
import { notifySignIn } from './account.js';

const MOBILE = /^09\d{9}$/;
const NATIONAL_CODE = /^\d{10}$/;
const WRONG_CODE = 'کد واردشده صحیح نیست یا منقضی شده است.';
// Any picture but an SVG: one served from this origin could carry script.
export const REFUSED_AVATAR_TYPES = ['image/svg+xml', 'image/svg'];

const text = (value) => (typeof value === 'string' ? value : '');

function requireMobile(body) {
  const phone = text(body?.phone);
  if (!MOBILE.test(phone)) throw fieldError('phone', 'شماره موبایل معتبر نیست.');
  return phone;
}

const findByPhone = (state, phone) => [...state.users.values()].find((u) => u.phone === phone);
const findByEmail = (state, email) =>
  [...state.users.values()].find(
    (u) => u.email && u.email.toLowerCase() === String(email).trim().toLowerCase(),
  );

function createUser(state, fields) {
  const user = {
    id: state.nextUserId++,
    phone: fields.phone,
    email: '',
    first_name: fields.first_name ?? '',
    last_name: fields.last_name ?? '',
    national_code: fields.national_code ?? '',
    avatar: null,
    passwordHash: fields.password ? hashPassword(fields.password) : null,
    password_change_requires_old_password: Boolean(fields.password),
    date_joined: new Date().toISOString(),
  };
  state.users.set(user.id, user);
  return user;
}

function tokenReply(state, user) {
  return { ...issueTokens(state, user.id), user: publicUser(user) };
}

function rememberDevice(state, user, device) {
  if (device && typeof device === 'object') {
    user.devices = [...(user.devices ?? []), { ...device, signed_in_at: new Date().toISOString() }];
    notifySignIn(state, user, device);
  }
}

export default async function authRoutes(app) {
  const { state } = app;

  app.post('/auth/start/', async (request) => {
    const phone = requireMobile(request.body);
    issueCode(state, phoneKey(phone), 'login', app.printOtp);
    return { phone, detail: 'کد ورود ارسال شد.', expires_in: 300 };
  });

  app.post('/auth/verify/', async (request) => {
    const phone = requireMobile(request.body);
    if (!consumeCode(state, phoneKey(phone), 'login', request.body.code)) {
      throw badRequest({ detail: WRONG_CODE });
    }
    // An SMS sign-in makes the account on the way when the number is new.
    const user = findByPhone(state, phone) ?? createUser(state, { phone });
    rememberDevice(state, user, request.body.device);
    return tokenReply(state, user);
  });

  app.post('/auth/token/', async (request) => {
    const phone = requireMobile(request.body);
    const user = findByPhone(state, phone);
    if (!user) throw notFound('No account was found for this phone number (user not found).');
    if (!user.passwordHash || !checkPassword(text(request.body.password), user.passwordHash)) {
      throw unauthorized('Invalid credentials: the phone number or password is wrong.');
    }
    rememberDevice(state, user, request.body.device);
    return tokenReply(state, user);
  });

  app.post('/auth/token/refresh/', async (request) => {
    const refresh = text(request.body?.refresh);
    const entry = refresh ? state.refreshTokens.get(refresh) : undefined;
    if (!entry || !state.users.has(entry.userId)) {
      throw unauthorized('Token is invalid or expired', 'token_not_valid');
    }
    if (state.config.rotateRefreshTokens) {
      state.refreshTokens.delete(refresh);
      return issueTokens(state, entry.userId);
    }
    return { access: issueAccessToken(state, entry.userId) };
  });

  app.post('/auth/registration/start/', async (request) => {
    const body = request.body ?? {};
    const errors = {};
    if (!text(body.first_name).trim()) errors.first_name = ['نام را وارد کنید.'];
    if (!text(body.last_name).trim()) errors.last_name = ['نام خانوادگی را وارد کنید.'];
    if (!NATIONAL_CODE.test(text(body.national_code))) errors.national_code = ['کد ملی باید ۱۰ رقم باشد.'];
    if (text(body.password).length < 8) errors.password = ['رمز عبور حداقل ۸ کاراکتر باشد.'];
    if (!MOBILE.test(text(body.phone))) errors.phone = ['شماره موبایل معتبر نیست.'];
    if (Object.keys(errors).length) throw badRequest(errors);
    if (findByPhone(state, body.phone)) {
      throw fieldError('phone', 'A user with this phone number already exists.');
    }
    state.pendingRegistrations.set(body.phone, {
      first_name: body.first_name,
      last_name: body.last_name,
      national_code: body.national_code,
      password: body.password,
      phone: body.phone,
    });
    issueCode(state, phoneKey(body.phone), 'registration', app.printOtp);
    return { phone: body.phone, detail: 'کد تأیید ثبت‌نام ارسال شد.', expires_in: 300 };
  });

  app.post('/auth/registration/verify/', async (request) => {
    const phone = requireMobile(request.body);
    const form = state.pendingRegistrations.get(phone);
    if (!form || !consumeCode(state, phoneKey(phone), 'registration', request.body.code)) {
      throw badRequest({ detail: WRONG_CODE });
    }
    state.pendingRegistrations.delete(phone);
    if (findByPhone(state, phone)) throw fieldError('phone', 'A user with this phone number already exists.');
    return tokenReply(state, createUser(state, form));
  });

  app.post('/auth/email/start/', async (request) => {
    const email = text(request.body?.email).trim();
    if (!/^[^\s@]+@[^\s@]+$/.test(email)) throw fieldError('email', 'نشانی ایمیل معتبر نیست.');
    if (!findByEmail(state, email)) throw notFound('No account was found for this email (user not found).');
    issueCode(state, emailKey(email), 'email', app.printOtp);
    return { email, detail: 'کد ورود به ایمیل شما ارسال شد.', expires_in: 300 };
  });

  app.post('/auth/email/verify/', async (request) => {
    const email = text(request.body?.email).trim();
    const user = findByEmail(state, email);
    if (!user || !consumeCode(state, emailKey(email), 'email', request.body?.code)) {
      throw badRequest({ detail: WRONG_CODE });
    }
    return tokenReply(state, user);
  });

  app.get('/auth/profile/', async (request) => publicUser(requireUser(request, state)));

  app.patch('/auth/profile/', async (request) => {
    const user = requireUser(request, state);
    const body = request.body ?? {};
    const name = typeof body.name === 'string' ? body.name : body.name?.value;
    if (name !== undefined && !String(name).trim()) throw fieldError('name', 'نام نمی‌تواند خالی باشد.');
    // Everything is checked before anything changes: a refused picture keeps the old name too.
    let upload = null;
    if (body.avatar !== undefined && body.avatar !== null && typeof body.avatar === 'object') {
      upload = await readUpload(state, body.avatar, {
        prefix: `avatar-${user.id}`,
        imageOnly: true,
        refusedTypes: REFUSED_AVATAR_TYPES,
      });
    }
    if (name !== undefined) user.name = String(name).trim();
    if (upload) user.avatar = upload.path;
    return publicUser(user);
  });

  app.post('/auth/change-password/', async (request) => {
    const user = requireUser(request, state);
    const oldPassword = text(request.body?.old_password);
    const newPassword = text(request.body?.new_password);
    const hadPassword = Boolean(user.passwordHash);
    if (hadPassword && user.password_change_requires_old_password && !checkPassword(oldPassword, user.passwordHash)) {
      throw fieldError('old_password', 'رمز عبور فعلی صحیح نیست.');
    }
    if (newPassword.length < 8) throw fieldError('new_password', 'رمز عبور جدید حداقل ۸ کاراکتر باشد.');
    user.passwordHash = hashPassword(newPassword);
    if (!hadPassword) user.password_change_requires_old_password = true;
    return tokenReply(state, user);
  });

  app.post('/auth/logout/', async (request) => {
    const user = authenticate(request, state);
    const refresh = text(request.body?.refresh);
    const entry = state.refreshTokens.get(refresh);
    if (entry && (!user || entry.userId === user.id)) state.refreshTokens.delete(refresh);
    const token = /^Bearer\s+(\S+)/i.exec(request.headers.authorization ?? '')?.[1];
    if (token) state.accessTokens.delete(token);
    return { detail: 'از حساب خارج شدید.' };
  });
}
