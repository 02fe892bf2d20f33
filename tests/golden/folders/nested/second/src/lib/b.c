/* Starts b at 1, where first's b.c leaves it zero. */
int b = 1;
