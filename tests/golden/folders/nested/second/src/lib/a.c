/* Same text as first's a.c at the same relative path. */
int a;
