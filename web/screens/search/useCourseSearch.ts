import { useEffect, useRef, useState } from 'react';

import { searchCourses, type CourseSummary } from '@/services/courses';

export const SEARCH_WAIT_MS = 350;
export const MIN_QUERY_LENGTH = 2;

export type SearchView = 'searching' | 'failed' | 'prompt' | 'results' | 'empty';

/** Which of the screen's five states applies, in order of precedence. */
export function searchView(state: { query: string; results: unknown[]; searching: boolean; failed: boolean }): SearchView {
  if (state.searching) return 'searching';
  if (state.failed) return 'failed';
  if (state.query.trim().length < MIN_QUERY_LENGTH) return 'prompt';
  return state.results.length > 0 ? 'results' : 'empty';
}

/**
 * The search box's query and what it found. Each change waits 350 ms before asking;
 * a counter marks the newest search, so replies that arrive after the query has
 * changed, in any order, are dropped.
 */
export function useCourseSearch() {
  const [query, setQuery] = useState('');
  const [results, setResults] = useState<CourseSummary[]>([]);
  const [searching, setSearching] = useState(false);
  const [failed, setFailed] = useState(false);
  const counter = useRef(0);

  useEffect(() => {
    const trimmed = query.trim();
    counter.current += 1;
    if (trimmed.length < MIN_QUERY_LENGTH) {
      setResults([]);
      setSearching(false);
      setFailed(false);
      return undefined;
    }
    const token = counter.current;
    setSearching(true);
    setFailed(false);
    const timer = setTimeout(() => {
      searchCourses(trimmed).then(
        (found) => {
          if (token !== counter.current) return;
          setResults(found);
          setSearching(false);
        },
        () => {
          if (token !== counter.current) return;
          setResults([]);
          setFailed(true);
          setSearching(false);
        },
      );
    }, SEARCH_WAIT_MS);
    return () => clearTimeout(timer);
  }, [query]);

  return { query, setQuery, results, searching, failed, view: searchView({ query, results, searching, failed }) };
}
