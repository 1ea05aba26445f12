// Course records shared by the catalogue, course page, learning and payment screens.
// Only the fields the screens read are typed; the backend may send more.

export type CourseType = 'online' | 'package' | 'in_person';
export type CourseLevel = 'beginner' | 'intermediate' | 'advanced';

export interface NamedRef {
  name?: string | null;
}

export interface CourseSummary {
  id: number;
  title: string;
  thumbnail?: string | null;
  course_type?: CourseType | string | null;
  level?: CourseLevel | string | null;
  is_free?: boolean;
  price_toman?: number | null;
  discount_price_toman?: number | null;
  is_featured?: boolean;
  category?: NamedRef | null;
  teacher?: NamedRef | null;
}

export interface CourseProgress {
  percentage: number;
  completed_sessions: number;
  total_sessions: number;
}

export interface EnrolledCourse extends CourseSummary {
  progress: CourseProgress;
}

export interface VideoSource {
  label: string;
  url: string;
  height?: number | null;
}

export interface SessionSummary {
  id: number;
  order: number;
  title: string;
  accessible: boolean;
  is_completed: boolean;
  legacy_button_image?: string | null;
  resource_count?: number;
}

export interface CourseSection {
  id: number;
  order: number;
  title: string;
  description?: string;
  node_type?: string;
  children?: CourseSection[];
  sessions?: SessionSummary[];
  items?: { type: string; id: number }[];
}

export interface CourseAttachment {
  id: number;
  title: string;
  file_type: string;
  accessible?: boolean;
}

export interface AttachmentAccess {
  download_url: string;
  file_url?: string;
}

export interface CourseExamSummary {
  course_id: number;
  title: string;
  passed: boolean;
  active_attempt_id: number | null;
  can_start: boolean;
  question_count: number;
  time_limit_minutes: number;
  passing_score: number;
  best_score: number | null;
  locked_reason: string;
  remaining_attempts?: number;
  instructions?: string;
}

export interface ExamAttemptSummary {
  id: number;
  attempt_number: number;
  started_at: string;
  score_percent: number;
  status: string;
  passed: boolean;
}

export interface CourseExamReply {
  exam: CourseExamSummary;
  history: ExamAttemptSummary[];
}

export interface CertificateSummary {
  id: number;
  course_title: string;
  certificate_number: string;
  issued_at: string;
  is_valid: boolean;
  revocation_reason: string;
  download_url: string;
  verification_url: string;
}

// Product summaries belong to the shop; the course page only hands them on.
export type RelatedProduct = Record<string, unknown> & { id: number };

export interface CourseDetail {
  id?: number;
  title: string;
  thumbnail?: string | null;
  category?: NamedRef | null;
  teacher?: NamedRef | null;
  course_type?: string | null;
  is_free?: boolean;
  price_toman?: number | null;
  discount_price_toman?: number | null;
  is_enrolled?: boolean;
  progress?: CourseProgress | null;
  description?: string | null;
  intro_video?: string | null;
  intro_video_sources?: VideoSource[] | null;
  intro_video_cover?: string | null;
  attachments?: CourseAttachment[] | null;
  prerequisite_courses?: CourseSummary[] | null;
  sections?: CourseSection[] | null;
  exam?: CourseExamSummary | null;
  certificate?: CertificateSummary | null;
  related_products?: RelatedProduct[] | null;
}

export interface SummaryItem {
  id: number;
  title: string;
  image?: string | null;
  description?: string;
}

export interface SyllabusItem {
  id: number;
  title: string;
  image?: string | null;
  description?: string;
  external_url?: string;
}

export interface CourseFaq {
  id: number;
  question: string;
  answer: string;
}

export interface TestimonialVideo {
  id: number;
  title: string;
  student_name?: string;
  video?: string | null;
  video_sources?: VideoSource[] | null;
  video_cover?: string | null;
  description?: string;
}

export interface InPersonCourseDetail {
  id: number;
  title: string;
  thumbnail?: string | null;
  category?: NamedRef | null;
  teacher?: NamedRef | null;
  level?: string | null;
  is_free?: boolean;
  price_toman?: number | null;
  discount_price_toman?: number | null;
  duration_days?: number | null;
  duration_hours?: number | null;
  start_date?: string | null;
  intro_video?: string | null;
  intro_video_sources?: VideoSource[] | null;
  intro_video_cover?: string | null;
  description?: string | null;
  target_audience?: string | null;
  prerequisites?: string | null;
  learning_outcomes?: string | null;
  course_difference?: string | null;
  training_equipment?: string | null;
  summaries?: SummaryItem[];
  syllabus_items?: SyllabusItem[];
  faqs?: CourseFaq[];
  testimonial_videos?: TestimonialVideo[];
  linked_courses?: CourseSummary[];
  related_products?: RelatedProduct[];
}

export interface PaymentHistoryItem {
  id: number;
  course_title: string;
  amount_toman: number;
  paid_at: string | null;
  created_at: string;
  status: string;
  status_label: string;
  invoice_available: boolean;
}

export interface CourseReview {
  id: number;
  student_name?: string;
  rating: number;
  comment: string;
  attachment_url?: string;
  admin_reply?: string;
}

export interface CourseCategory {
  id: number;
  name: string;
  image?: string | null;
}

export interface CatalogPage {
  results: CourseSummary[];
  count: number;
  total_pages: number;
}

export interface CatalogFilterOption {
  id: number;
  title: string;
}

export interface CatalogFilterGroup {
  id: number;
  title: string;
  options: CatalogFilterOption[];
}

export interface DiscountValidation {
  code: string;
  detail: string;
  original_amount_toman: number;
  final_amount_toman: number;
}

export interface CoursePaymentStart {
  already_paid?: boolean;
  fully_discounted?: boolean;
  checkout_url?: string | null;
}

export interface InPersonRegistrationRequest {
  contact_name: string;
  contact_phone: string;
  note: string;
}

export interface InPersonRegistrationResult {
  created: boolean;
}

// A file picked in the review form.
export interface PickedFile {
  uri?: string;
  name?: string | null;
  mimeType?: string | null;
  size?: number | null;
  file?: Blob | null;
}
