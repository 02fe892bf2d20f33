/* Defines a with no initializer, so it starts at zero. */
int a;
