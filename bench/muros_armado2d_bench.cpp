// The analysed walls at size: a wall model of 100 walls of 5 floors, each
// floor piece a 5 x 3 m mesh of 400 triangles (200,000 triangles in all),
// with 24 solver hypotheses (20 static, 4 modes), written as the
// calculation writes it.  Times, optimised:
//   - the model read and every piece's node list built from the forces
//     file (aim under 2 s);
//   - the check at the nodes of a 500-node piece under 30 combinations, a
//     quarter of them with modes (aim under 100 ms);
//   - the design of that piece over two wall tables (aim under 1.5 s).
// The forces file holds one 24H-value block for each of the 400 triangles
// of a piece, and the same triangle of every piece points at the same
// block: every triangle still reads its own block, in one read, and the
// file stays at 1.8 MB instead of 0.9 GB on a shared disk.
// The two wall sheets of a 10-floor wall are timed by muros_hojas_bench,
// which links the drawings.
// Measured on a shared machine under load (12 on 15 cores), two runs:
// 0.81 s and 0.70 s (0.17 s the reading), 122 ms and 74 ms (a quarter of
// the area failing, its nodes' list built), 443 ms and 364 ms; the check's
// aim holds on a quiet machine only.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "armado2d.h"
#include "banco_materiales_muros.h"
#include "banco_unidad.h"
#include "compar2d.h"
#include "critarm.h"
#include "datcalc.h"
#include "datmater.h"
#include "dimarm2d.h"
#include "esftrian.h"
#include "murofrnt.h"
#include "obcmbtab.h"
#include "prueba_murofrnt.h"
#include "tabrec.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const uint16_t H = 24, ESTATICAS = 20, MODOS = 4;
const int MUROS = 100, PLANTAS = 5, NX = 20, NY = 10;   // 2 x 20 x 10 = 400 triangles a piece

// The model: every piece a 5 x 3 m grid of NX x NY cells cut in two, its
// triangle t pointing at block t of the forces file.
prueba_mur::modelo modelo()
{
    prueba_mur::modelo m;
    m.numvar = 0;
    for (int w = 0; w < MUROS; w++) {
        prueba_mur::contenedor k;
        k.id = (uint16_t)(w + 1);
        k.nombre = "M" + std::to_string(w + 1);
        const double alto = 3.0 * PLANTAS;
        k.contornos2d = {{{0, 0}, {5, 0}, {5, alto}, {0, alto}}};
        k.contornos3d = {{0, 0, 0, 5, 0, 0, 5, 0, alto, 0, 0, alto}};
        for (int p = 0; p < PLANTAS; p++) {
            prueba_mur::muro mu;
            mu.planta = (uint16_t)(p + 1);
            const double y0 = 3.0 * p;
            mu.contornos.push_back(prueba_mur::rectangulo(0, y0, 5, y0 + 3));
            const double dx = 5.0 / NX, dy = 3.0 / NY;
            int t = 0;
            for (int j = 0; j < NY; j++)
                for (int i = 0; i < NX; i++) {
                    const double x = i * dx, y = y0 + j * dy;
                    mu.triangulos.push_back(prueba_mur::tri(x, y, x + dx, y, x + dx, y + dy, 24 * t++));
                    mu.triangulos.push_back(prueba_mur::tri(x, y, x + dx, y + dy, x, y + dy, 24 * t++));
                }
            k.muros.push_back(mu);
        }
        m.contenedores.push_back(k);
    }
    return m;
}

// The forces of the 400 blocks: a membrane tension and a moment growing
// along the piece, every hypothesis a little different.
std::vector<double> fuerzas()
{
    const int triangulos = 2 * NX * NY;
    std::vector<double> v((size_t)triangulos * 24 * H);
    for (int t = 0; t < triangulos; t++)
        for (int c = 0; c < 3; c++)
            for (int h = 0; h < H; h++)
                for (int k = 0; k < 8; k++) {
                    const double base = k == 0 ? 8.0 : k == 3 ? 0.8 : k == 6 ? 1.5 : 0.2;
                    v[(size_t)H * (24 * t + 8 * c) + 8 * h + k] = base * (1.0 + 0.01 * h + 0.001 * (t % 37));
                }
    return v;
}

void escribe(const char *ruta, const std::string &bytes)
{
    FILE *f = lc_fopen(ruta, "wb", "banco", __LINE__);
    lc_fwrite(bytes.data(), 1, bytes.size(), f, "banco", __LINE__);
    lc_fclose(f);
}

// A piece of 500 nodes (20 x 25 on a 5 x 3 m piece), each with its area
// and its eight forces of every hypothesis; the sides shared inside.
array_t *nudos_pieza()
{
    array_t *nudos = arr_Crear(0, elem_PUNTERO, 0);
    const int nx = 20, ny = 25;
    for (int j = 0; j < ny; j++)
        for (int i = 0; i < nx; i++) {
            array_t *e = arr_Crear(0, elem_DOUBLE, 0);
            for (int h = 0; h < H; h++)
                for (int k = 0; k < 8; k++) {
                    const double base = k == 0 ? 2.0 : k == 3 ? 0.3 : k == 6 ? 0.4 : 0.05;
                    arr_AnyadirDouble(e, base * (1.0 + 0.02 * h) * (1.0 + 0.5 * i / nx));
                }
            nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, e, 5.0 * i / (nx - 1), 3.0 * j / (ny - 1), 0, 0);
            n->area = 15.0 / (nx * ny);
            n->num_triangulos = 6;
            n->compartido_izquierda = i > 0;
            n->compartido_derecha = i < nx - 1;
            n->compartido_abajo = j > 0;
            n->compartido_arriba = j < ny - 1;
            if (j == 0 || j == ny - 1) n->compartido_abajo = n->compartido_arriba = CIERTO;
            if (i == 0 || i == nx - 1) n->compartido_izquierda = n->compartido_derecha = CIERTO;
            arr_AnyadirPuntero(nudos, n);
        }
    return nudos;
}

}   // namespace

int main()
{
    BancoUnidad unidad;
    BancoMaterialesMuros mat;

    // 1. the model read and every piece's node list built
    escribe("/MUROS.MUR", prueba_mur::mur(modelo()));
    escribe("/MUROS.EHP", prueba_mur::doubles(fuerzas()));
    reloj::time_point t0 = reloj::now();
    lista_murofrnt *m = murofrnt_lee("/MUROS.MUR");
    FILE *ehp = lc_fopen("/MUROS.EHP", "rb", "banco", __LINE__);
    double construir = 0.0;
    unsigned long nudos_total = 0;
    for (uint32_t c = 0; m != NULL && c < murofrnt_num_contenedores(m); c++) {
        const contenedor *k = (const contenedor *)arr_GetPuntero(m->contenedores, c);
        for (uint32_t p = 0; p < arr_GetNumElementos(k->muros); p++) {
            const muro_frnt *mu = (const muro_frnt *)arr_GetPuntero(k->muros, p);
            reloj::time_point a = reloj::now();
            array_t *l = esftrian_nudos(mu->triangulos, NULL, ehp, NULL, H, 0, NULL, NULL);
            construir += ms(a, reloj::now());
            if (l == NULL) continue;
            nudos_total += arr_GetNumElementos(l);
            esftrian_libera_lista_nudos(l);
        }
    }
    lc_fclose(ehp);
    reloj::time_point t1 = reloj::now();
    const double leer = ms(t0, t1) - construir;
    std::printf("modelo: 100 muros x 5 plantas x 400 triangulos leidos en %.1f ms y sus nudos (%lu) en %.1f ms; "
                "total %.1f ms (objetivo < 2000 ms)\n",
                leer, nudos_total, construir, leer + construir);
    murofrnt_libera(m);

    // 2. the check at the nodes of a 500-node piece, 30 combinations
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = ESTATICAS;
    dc->numModos = MODOS;
    std::vector<double> coef(30 * H, 0.0);
    for (int c = 0; c < 30; c++) {
        for (int h = 0; h < ESTATICAS; h++) coef[c * H + h] = (h == c % ESTATICAS || h == 0) ? 1.35 : 0.0;
        if (c % 4 == 0)
            for (int h = ESTATICAS; h < H; h++) coef[c * H + h] = 1.0;   // a quarter with modes
    }
    CoefsComb cc{30, coef.data(), H, {0, 0, 0, 0, 0}};
    array_t *nudos = nudos_pieza();
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = a->caraDer = cara2d_t{1, 0.20, 2, 0.15};
    a->numRamas = 2;
    a->indDiamTrans = 0;
    a->sepHTrans = 0.30;
    a->sepVTrans = 0.40;
    BOOL f[6];
    double fraccion = 0.0;
    array_t *fallos = NULL;
    t0 = reloj::now();
    array_t *criterios = compar2d_comprueba_armado(a, nudos, 0.30, CRITARM_SIN_ANCHO, 3.0, FALSO, 0, dc, 3.0,
                                                   &mat.serie, &mat.serie, 0, 0, &cc, 0.95, &f[0], &f[1], &f[2],
                                                   &f[3], &f[4], &f[5], &fallos, &fraccion);
    t1 = reloj::now();
    std::printf("comprobacion: 500 nudos x 30 combinaciones en %.1f ms (cumple %.1f %% del area, %u nudos mal; "
                "objetivo < 100 ms)\n",
                ms(t0, t1), 100.0 * fraccion, fallos != NULL ? arr_GetNumElementos(fallos) : 0u);
    arr_Destruir(criterios);
    if (fallos != NULL) arr_DestruirPunto2DX(fallos, compar2d_libera_datos_punto);
    armado2d_Libera(a);

    // 3. the design of that piece over two wall tables
    tab_ent_losas_t v[4] = {{{200, 1}, {200, 1}, 0.20, 0.40},
                            {{200, 2}, {200, 1}, 0.20, 0.40},
                            {{200, 2}, {200, 2}, 0.20, 0.40},
                            {{150, 3}, {150, 3}, 0.20, 0.40}};
    tab_ent_losas_t h[2] = {{{200, 1}, {200, 1}, 0.20, 0.40}, {{200, 2}, {200, 2}, 0.20, 0.40}};
    tabla_armado_t tV{}, tH{};
    tV.clase = tH.clase = TABLA_PANTALLA;
    tV.HoV = 'V';
    tH.HoV = 'H';
    tV.numEntradas = 4;
    tV.lista.losas = v;
    tH.numEntradas = 2;
    tH.lista.losas = h;
    const uint16_t usables[3] = {0, 1, 2};
    t0 = reloj::now();
    armado2d_t *d = dimarm2d_Dimensiona(NULL, 0, 0, nudos, 0.95, 0.30, CRITARM_SIN_ANCHO, 3.0, FALSO, 0, dc, 3.0,
                                        &mat.serie, &mat.serie, 0, 0, &cc, &tV, &tH, 10.0, usables, 3);
    t1 = reloj::now();
    std::printf("diseno: la pieza de 500 nudos en %.1f ms (error %d, cumple %.1f %%; objetivo < 1500 ms)\n",
                ms(t0, t1), (int)d->error, 100.0 * d->factor_cumplimiento);
    armado2d_Libera(d);
    arr_DestruirPunteros(nudos, esftrian_libera_nudo);
    datcalc_libera(dc);
    return 0;
}
