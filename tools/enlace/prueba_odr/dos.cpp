struct registro_t {
    double x, y;
};
double dos_valor(void)
{
    registro_t r = {1.0, 2.0};
    return r.x + r.y;
}
