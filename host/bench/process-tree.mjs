// What a whole process tree costs, read from /proc: the benchmarks measure a program together
// with every helper process it starts (the web engine's web and network processes, a browser's
// renderers and GPU process).
import { readdirSync, readFileSync } from 'node:fs';

// Every process whose parent chain reaches `root`, with `root` itself.
export function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const members = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, parent] of parents) if (!members.has(pid) && members.has(parent)) { members.add(pid); grew = true; }
  }
  return [...members];
}

// Proportional set size of the whole tree in MB: shared pages count once across its processes.
export function pssMb(root) {
  let kb = 0;
  for (const pid of processTree(root)) {
    try {
      kb += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch { /* gone */ }
  }
  return kb / 1024;
}
