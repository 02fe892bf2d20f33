/* Defines b without a value, so it starts at zero. */
int b;
