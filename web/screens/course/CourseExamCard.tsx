// Placeholder until the end-of-course exam card lands.
import type { CourseExamSummary } from '@/services/courseRecords';

export function CourseExamCard(_props: { exam: CourseExamSummary; enrolled: boolean }) {
  return null;
}
