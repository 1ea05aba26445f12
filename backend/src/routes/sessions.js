import { requireUser } from '../lib/auth.js';
import { findOnlineCourse } from '../lib/catalog.js';
import { enrolmentKey } from '../lib/enrolments.js';
import { notFound } from '../lib/errors.js';
import { idParam, one } from '../lib/params.js';
import { SECTIONS } from '../seed/courses.js';
import { STANDALONE, resourcesOf } from '../seed/sessions.js';

// Every session of every course, with the course it belongs to.
const SESSIONS = new Map();
const collect = (courseId, nodes) => {
  for (const node of nodes ?? []) {
    for (const s of node.sessions ?? []) SESSIONS.set(s.id, { courseId, session: s });
    collect(courseId, node.children);
  }
};
for (const [courseId, nodes] of Object.entries(SECTIONS)) collect(Number(courseId), nodes);

const LOCKED_NOTE = 'برای دسترسی به این فایل ابتدا دوره را تهیه کنید.';

export default async function sessionRoutes(app) {
  const { state } = app;
  const viewed = (user, resourceId) => state.viewedResources.has(`${user.id}:${resourceId}`);

  function sessionFor(sessionId, courseIdText) {
    const found = SESSIONS.get(sessionId);
    if (!found || (courseIdText !== undefined && courseIdText !== '' && String(found.courseId) !== String(courseIdText))) {
      throw notFound('جلسه پیدا نشد.');
    }
    return found;
  }

  app.get('/sessions/:id/', async (request) => {
    const user = requireUser(request, state);
    const { courseId, session } = sessionFor(idParam(request.params.id, 'جلسه'), one(request.query.course_id));
    const enrolment = state.enrolments.get(enrolmentKey(user.id, courseId));
    const open = Boolean(enrolment) || Boolean(session.free_preview);
    const resources = resourcesOf(session).map(({ missing, ...r }) => {
      const available = !missing;
      const locked = !open;
      return {
        ...r,
        accessible: open,
        is_available: available,
        is_viewed: viewed(user, r.id),
        ...(locked && {
          file_url: null,
          download_url: null,
          offline_download_url: null,
          pdf_preview_url: null,
          video_sources: [],
          availability_note: LOCKED_NOTE,
        }),
      };
    });
    const own = STANDALONE[session.id];
    return {
      id: session.id,
      title: session.title,
      description: session.description ?? `  توضیح ${session.title}: نکات اصلی این جلسه را یادداشت کنید.  `,
      is_completed: Boolean(enrolment?.completedSessions.includes(session.id)),
      accessible: open,
      asset_type: own?.asset_type ?? 'video',
      file_url: own && open ? own.file_url : null,
      offline_download_url: own && open ? own.file_url : null,
      pdf_preview_url: null,
      video_sources: own && open ? own.video_sources : [],
      video_cover: own?.video_cover ?? null,
      resources,
    };
  });

  app.post('/courses/:courseId/sessions/:sessionId/resources/:resourceId/view/', async (request) => {
    const user = requireUser(request, state);
    const courseId = idParam(request.params.courseId, 'دوره');
    if (!findOnlineCourse(courseId)) throw notFound('دوره پیدا نشد.');
    const { session } = sessionFor(idParam(request.params.sessionId, 'جلسه'), String(courseId));
    const resourceId = idParam(request.params.resourceId, 'فایل');
    const resources = resourcesOf(session);
    if (!resources.some((r) => r.id === resourceId)) throw notFound('فایل پیدا نشد.');
    const enrolment = state.enrolments.get(enrolmentKey(user.id, courseId));
    if (!enrolment && !session.free_preview) throw notFound('فایل پیدا نشد.');
    state.viewedResources.add(`${user.id}:${resourceId}`);
    // A session is complete once every available resource has been viewed.
    const complete = resources.filter((r) => !r.missing).every((r) => viewed(user, r.id));
    if (complete && enrolment && !enrolment.completedSessions.includes(session.id)) {
      enrolment.completedSessions.push(session.id);
    }
    return { is_completed: Boolean(enrolment?.completedSessions.includes(session.id)) };
  });
}
