/* A stand-in for the application in install tests. What it does is named by the file
 * stub-mode in its bundle's Resources folder:
 *   crash   dies of SIGSEGV
 *   hang    writes "2.0.2" and a line feed as its health (which does not count) and waits forever
 *   exit    ends at once
 *   slow    writes "2.0.2" as its health only after 25 s, then waits forever
 *   record  writes its arguments, one a line, to the file named by RZ_STUB_RECORD and ends */
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void read_mode(char* mode, size_t size)
{
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 64);
    mode[0] = '\0';
    if (length <= 0)
        return;
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    if (!slash)
        return;
    strcpy(slash, "/../Resources/stub-mode");
    FILE* file = fopen(path, "r");
    if (!file)
        return;
    if (fgets(mode, (int)size, file))
        mode[strcspn(mode, "\n")] = '\0';
    fclose(file);
}

int main(int argc, char** argv)
{
    char mode[32];
    read_mode(mode, sizeof mode);
    if (strcmp(mode, "crash") == 0) {
        raise(SIGSEGV);
        return 1;
    }
    if (strcmp(mode, "hang") == 0) {
        if (argc >= 3 && strcmp(argv[1], "--local-update-startup") == 0) {
            char health[PATH_MAX];
            snprintf(health, sizeof health, "%s/healthy", argv[2]);
            FILE* file = fopen(health, "w");
            if (file) {
                fputs("2.0.2\n", file);
                fclose(file);
            }
        }
        for (;;)
            pause();
    }
    if (strcmp(mode, "slow") == 0) {
        if (argc >= 3 && strcmp(argv[1], "--local-update-startup") == 0) {
            sleep(25);
            char health[PATH_MAX];
            char temporary[PATH_MAX];
            snprintf(health, sizeof health, "%s/healthy", argv[2]);
            snprintf(temporary, sizeof temporary, "%s/healthy.tmp", argv[2]);
            FILE* file = fopen(temporary, "w");
            if (file) {
                fputs("2.0.2", file);
                fclose(file);
                rename(temporary, health);
            }
        }
        for (;;)
            pause();
    }
    if (strcmp(mode, "record") == 0) {
        const char* record = getenv("RZ_STUB_RECORD");
        FILE* file = record ? fopen(record, "w") : NULL;
        if (file) {
            for (int i = 0; i < argc; ++i)
                fprintf(file, "%s\n", argv[i]);
            fclose(file);
        }
    }
    return 0;
}
