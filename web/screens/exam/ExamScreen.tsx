import { ErrorView } from '@/components/ErrorView';
import { LoadingView } from '@/components/LoadingView';
import { ExamAttemptView } from './ExamAttemptView';
import { ExamSummaryView } from './ExamSummaryView';
import { useExam } from './useExam';

export function ExamScreen({ courseId }: { courseId: number | null }) {
  const exam = useExam(courseId);
  if (exam.loading) return <LoadingView />;
  if (exam.error && !exam.summary && !exam.attempt) return <ErrorView message={exam.error} onRetry={exam.retry} />;
  if (exam.attempt) return <ExamAttemptView exam={exam} attempt={exam.attempt} />;
  if (exam.summary) return <ExamSummaryView exam={exam} summary={exam.summary} />;
  return <ErrorView message="آزمون پیدا نشد." />;
}
