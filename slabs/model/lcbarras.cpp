// lcbarras.cpp - a slab bar of the BARRAS file (see lcbarras.h).
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcbarras.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "lctablas.h"
#include "losanud.h"
#include "velkio.h"

namespace {

// Checks one slab bar, moves the loads of its nodes into it and writes its record to the file.
// lc_graba_barra reads the end nodes, collects the loads while marking nodes as given, works out
// length, offsets and stiffness, and then fills a salida_t, which lays each number out byte by
// byte, lowest first. The record goes out in a single write after the last check, so a refused bar
// leaves no partial record. The node marks outlive the call, so what a bar receives depends on the
// bars written before it.
struct salida_t {
    std::vector<uint8_t> b;
    void c(char v) { b.push_back((uint8_t)v); }
    void u16(uint16_t v) { b.push_back((uint8_t)v), b.push_back((uint8_t)(v >> 8)); }
    void i32(int32_t v)
    {
        for (int i = 0; i < 4; i++) b.push_back((uint8_t)((uint32_t)v >> (8 * i)));
    }
    void f64(double d)
    {
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) b.push_back((uint8_t)(v >> (8 * i)));
    }
};

[[noreturn]] void falla(const char *que, uint32_t t, uint32_t o)
{
    lc_rechaza(LC_RECHAZO_FICHERO, "Error interno del modelo de losas en la barra de %u a %u: %s", t, o, que);
}

}   // namespace

void lc_graba_barra(uint32_t t, uint32_t o, uint32_t un_tercio, uint32_t dos_tercios, uint32_t a_origen,
                    uint32_t primero_un_tercio, uint32_t segundo_un_tercio, uint32_t primero_dos_tercios,
                    uint32_t segundo_dos_tercios, uint32_t a_extremo, char HoV, double ancho, double canto,
                    double balasto, double desnivel, char tipoLosa, const lc_junta_barra_t *junta, FILE *f)
{
    const uint16_t H = s_numHipotesisFrontEstaticas;
    const uint32_t base = s_numNudosCont[0] != NULL ? s_numNudosCont[0][1] : 0;
    lc_nudo_t *n1 = lc_crea_buffer_nudo(), *n2 = lc_crea_buffer_nudo(), *n = lc_crea_buffer_nudo();
    auto libera = [&] { lc_libera_buffer_nudo(n1), lc_libera_buffer_nudo(n2), lc_libera_buffer_nudo(n); };
    // The buffers are freed here because falla does not return, and the code below relies on that:
    // coefRigidez, for one, stays unset on a refused tipoLosa.
    auto mal = [&](const char *que) {
        libera();
        falla(que, t, o);
    };
    lc_lee_nudo(t, n1);
    lc_lee_nudo(o, n2);
    for (const lc_nudo_t *x : {n1, n2})
        if (x->ExtHuecoPilar != 'E' && x->ExtHuecoPilar != 'H' && x->ExtHuecoPilar != 'P' && x->ExtHuecoPilar != ' ')
            mal("un extremo no es de borde, hueco, pilar ni interior");
    if ((un_tercio == 0) != (dos_tercios == 0)) mal("un nudo a un tercio sin el de dos tercios o al rev\xA0s");
    if (un_tercio == 0 && (primero_un_tercio | segundo_un_tercio | primero_dos_tercios | segundo_dos_tercios) != 0)
        mal("nudos laterales a los tercios de una barra sin nudos intermedios");   // their loads would be lost
    std::vector<double> org(H, 0.0), ext(H, 0.0), t1(H, 0.0), t2(H, 0.0);
    auto entero = [&](uint32_t k, std::vector<double> &v) {   // an intermediate node's whole load
        if (k == 0) return;
        lc_lee_nudo(k, n);
        if (n->numeroGrado != 0 || n->nudoGeneral != 0 || lc_NudosMetidos(k) != 'N')
            mal("un nudo intermedio con n\xA3mero general, grupo o carga ya dada");
        for (uint16_t h = 0; h < H; h++) v[h] -= n->carga[h];
        lc_marca_nudo_metido(k, 'S');
    };
    // A side node is shared by two calls, each taking half its load, and its mark goes from 'N' to
    // 'M' and then to 'S'. A load of 6 enters as -3 twice; a third visit would count it again and
    // is refused.
    auto mitad = [&](uint32_t k, std::vector<double> &v, bool intermedio) {
        if (k == 0) return;
        lc_lee_nudo(k, n);
        if (intermedio && (n->numeroGrado != 0 || n->nudoGeneral != 0))
            mal("un nudo lateral con n\xA3mero general o grupo");
        const char m = lc_NudosMetidos(k);
        if (m != 'N' && m != 'M') mal("un nudo lateral alcanzado por tercera vez");
        for (uint16_t h = 0; h < H; h++) v[h] -= 0.5 * n->carga[h];
        lc_marca_nudo_metido(k, m == 'N' ? 'M' : 'S');
    };
    entero(un_tercio, t1);
    mitad(primero_un_tercio, t1, true);
    mitad(segundo_un_tercio, t1, true);
    entero(dos_tercios, t2);
    mitad(primero_dos_tercios, t2, true);
    mitad(segundo_dos_tercios, t2, true);
    mitad(a_origen, org, false);
    mitad(a_extremo, ext, false);
    // The first bar to reach an end node takes that node's own load whole; later bars meeting
    // there find 'S' and add nothing for it.
    if (lc_NudosMetidos(t) != 'S') {
        lc_marca_nudo_metido(t, 'S');
        for (uint16_t h = 0; h < H; h++) org[h] -= n1->carga[h];
    }
    if (lc_NudosMetidos(o) != 'S') {
        lc_marca_nudo_metido(o, 'S');
        for (uint16_t h = 0; h < H; h++) ext[h] -= n2->carga[h];
    }
    const double dx = n2->x - n1->x, dy = n2->y - n1->y;
    double L = dx != 0 && dy != 0 ? std::sqrt(dx * dx + dy * dy) : dx == 0 ? std::fabs(dy) : std::fabs(dx);
    if (L == 0) mal("L != 0.");
    double c = dx / L, s = dy / L;
    if (HoV != 'H' && HoV != 'V') mal("HoV == 'V'");
    const double ca = HoV == 'H' ? s_malla.cos_alfa : s_malla.cos_beta, sa = HoV == 'H' ? s_malla.sen_alfa : s_malla.sen_beta;
    // Multiplied by L, the difference in direction becomes the drift at the far end, kept under
    // 1e-7 in each component. The sign counts too, so t must come before o along the axis. A bar
    // that passes then takes the mesh's own cosines.
    if (std::fabs(c - ca) * L >= 1e-7 || std::fabs(s - sa) * L >= 1e-7) mal("la barra no va por el eje de la malla");
    c = ca, s = sa;
    double d1x = n1->dx, d1y = n1->dy, d2x = n2->dx, d2y = n2->dy;
    const bool desv1 = d1x != 0 || d1y != 0, desv2 = d2x != 0 || d2y != 0;
    if (desv1 && !(n1->CoefEmp >= 0 && n1->CoefEmp <= 1)) mal("pNodo1->CoefEmp >= 0. && pNodo1->CoefEmp <= 1.");
    if (desv2 && !(n2->CoefEmp >= 0 && n2->CoefEmp <= 1)) mal("pNodo2->CoefEmp >= 0. && pNodo2->CoefEmp <= 1.");
    const char cambiar = desv1 || desv2 ? 'S' : 'N';
    double a1x = d1x, a1y = d1y, a2x = d2x, a2y = d2y;
    if (cambiar == 'S') {
        // Only the offset's part along the bar is used. With CoefEmp 0, c 1, s 0 and d1x 0.2, e is
        // 0.5 * 0.2 = 0.1, so L grows by 0.1 and a1x drops to 0.1; with d1x 0.4 the cap holds e at
        // 0.125.
        const double e = std::min((n1->CoefEmp / 2 + 0.5) * (c * d1x + s * d1y), 0.125);
        if (e > 0) L += e, a1x -= c * e, a1y -= s * e;
        // At the far end the signs turn round: an offset pointing back towards the origin gives a
        // negative h, and subtracting it lengthens the bar.
        const double h = std::max((n2->CoefEmp / 2 + 0.5) * (c * d2x + s * d2y), -0.125);
        if (h < 0) L -= h, a2x -= c * h, a2y -= s * h;
    }
    if (!(L > 0)) mal("L > 0.");
    if (L < 0.001) L = 0.001;
    double coefRigidez;
    if (tipoLosa == 'R' || tipoLosa == 'A') coefRigidez = 0.5;
    else if (tipoLosa == 'L') coefRigidez = 1.0;
    else mal("tipoLosa == 'L'");
    if (desv1 && desv2) coefRigidez *= 0.01;
    const uint16_t grupos = junta != NULL ? junta->num : 0;
    if (grupos > 2) mal("num_nudos_anteriores == 2");
    salida_t w;
    // Node numbers are absolute until here; an absent un_tercio is written as a plain 0 below,
    // since rel(0) would give -base.
    auto rel = [&](uint32_t k) { return (int32_t)(k - base); };
    w.c(HoV);
    w.u16(grupos);
    if (grupos >= 1) {
        w.i32(rel(junta->indnudo_borde));
        w.f64(junta->distancia);
        for (uint16_t g = 0; g < grupos; g++) {
            w.i32(rel(junta->grupo[g].ant)), w.i32(rel(junta->grupo[g].des));
            w.f64(junta->grupo[g].dist_ant), w.f64(junta->grupo[g].dist_des);
        }
    }
    w.i32(rel(t)), w.i32(rel(o));
    for (double v : org) w.f64(v);
    for (double v : ext) w.f64(v);
    w.i32(un_tercio != 0 ? rel(un_tercio) : 0);
    if (un_tercio != 0) {
        w.i32(rel(dos_tercios));
        for (double v : t1) w.f64(v);
        for (double v : t2) w.f64(v);
    }
    // The order of this list is the record's layout, so changing it changes the file format.
    for (double v : {ancho, canto, balasto, desnivel, L, coefRigidez, n1->CoefEmp, n2->CoefEmp}) w.f64(v);
    w.c(cambiar);
    if (cambiar == 'S')
        for (double v : {d1x, d1y, d2x, d2y, a1x, a1y, a2x, a2y}) w.f64(v);
    libera();
    lc_fwrite(w.b.data(), 1, w.b.size(), f, MODULO_FUENTE, __LINE__);
}
