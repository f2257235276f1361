// Entry point: runs VELMO, then ends the process with status zero.
void VELMO();

int main() {
    VELMO();
    return 0;
}
