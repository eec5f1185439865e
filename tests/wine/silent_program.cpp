// Stands for a test program that Wine starts but that never runs a test: it prints
// nothing and exits 0.
int main()
{
    return 0;
}
