/* Run first in every Wine session: a Wine that cannot run the test programs must fail loudly, not
 * pass them as silent successes. Prints the architecture it was built for. */
#include <stdio.h>

int main(void)
{
#if defined(__x86_64__)
    puts("canary x86_64");
#elif defined(__i386__)
    puts("canary i686");
#else
    puts("canary (unknown architecture)");
#endif
    return 0;
}
