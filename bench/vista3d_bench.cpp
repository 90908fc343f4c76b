// The 3D view of a calculated building at the calculation's anchor size:
// 20 storeys of 3 m, 25 x 20 columns on a 6 m grid (500 a floor), beams on
// every grid line, one-way joists (six a bay, spanning y) with the x beams
// split at the joist ends, and 20 shear walls of one bay, each storey a
// 5 x 5 mesh of 50 triangles.  The element files are written by the
// element file writers in a drive of the benchmark's own (about 160,000
// elements).  Times, optimised, one thread:
//   - the opening: index, limits and the view's record, aim under 300 ms;
//   - the first pass in steps of 100 elements with the five views' segments
//     gone through once, aim under 3 s, each step under 5 ms;
//   - the main view after a turn, every kept segment projected through the
//     turned view as the redraw goes through them (the drawing's work
//     without a screen), aim under 50 ms in ESQUEMA and 300 ms in ALAMBRICO;
//   - with --ocultar, the hidden-surface preparation of every element
//     (SOLIDO), aim under 10 s (one storey, --pisos=1, under 1 s), and a
//     stop asked a second into it acting within 100 ms;
//   - the search for the element under a resting pointer with 5,000
//     elements in the pointer's zone and none under it (every one looked
//     at), in events of at most 2 ms of work, aim under 100 ms in all;
//   - with --ocultar, the main view redrawn from the prepared volumes in
//     SOLIDO and SOMBREADO, every visible surface drawn through a channel
//     that only gathers its extents (the drawing's work without a screen),
//     aim under 100 ms;
//   - the DXF export of every element (2D) in ESQUEMA, aim under 3 s, and
//     with --ocultar of the prepared volumes in SOLIDO, aim under 5 s;
//   - the peak memory of the process, aim under 400 MB.
// --pisos=N, --nx=N and --ny=N make a smaller building (the CI's run).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frlocel.h"
#include "frpilar.h"
#include "frtrian6.h"
#include "lin_elem.h"
#include "velkconf.h"
#include "velkfrnt.h"
#include "vis3d.h"
#include "vis3d_dxf.h"
#include "vplrect.h"
#include "vis3d_ocultacion.h"
#include "vis3d_raton.h"
#include "vol_proy.h"

namespace {

bool s_ocultar = false;
// The exports' files, in a folder of the benchmark's drive.
const char *const DXF_ESQUEMA = "\\BANCO\\ESQUEMA.DXF";
const char *const DXF_SOLIDO = "\\BANCO\\SOLIDO.DXF";
std::filesystem::path s_carpeta_dxf;
using reloj = std::chrono::steady_clock;

double ms_desde(reloj::time_point a) { return std::chrono::duration<double, std::milli>(reloj::now() - a).count(); }

int argumento(int argc, char **argv, const char *nombre, int defecto)
{
    const size_t n = std::strlen(nombre);
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], nombre, n) == 0 && argv[i][n] == '=') {
            const int v = std::atoi(argv[i] + n + 1);
            return v > 0 ? v : defecto;
        }
    return defecto;
}

struct Edificio {
    int pisos = 20, nx = 25, ny = 20, muros = 20;
    double luz = 6.0, altura = 3.0;
    int viguetas_por_vano = 6;
};

struct Escritor {
    FILE *f;
    std::vector<elemento_pos_t> pos;
    uint32_t rechazados = 0;

    void graba(vars_locel_t *v, uint16_t tipo, void *registro)
    {
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(tipo);
        d.registro = registro;
        elemento_pos_t p{};
        if (elemento_graba_registro(f, v, &d, 1, FALSO, &p)) {
            p.ielem_front = (uint32_t)pos.size();
            pos.push_back(p);
        } else {
            rechazados++;
        }
        locel_libera(v);
    }

    void barra(double x0, double y0, double z0, double x1, double y1, double z1, double b, double h)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = x0, r.yorg = y0, r.zorg = z0, r.xext = x1, r.yext = y1, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = b, r.h = h;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = b / 2;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 3; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_BAHORZINC, &r);
    }

    void pilar(double x, double y, double z0, double z1)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.yorg = r.yext = y, r.zorg = z0, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.PE = 2.5, r.factFlex = r.factTor = r.factAxil = 1.;
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1.;
        r.b = r.h = 0.4;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 4; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_PILAR, &r);
    }

    // The triangle a b c of a wall in the plane y = y0 (points as (x, z)).
    void triangulo(double y0, const double a[2], const double b[2], const double c[2])
    {
        triang6_t r{};
        const double *p[3] = {a, b, c};
        for (int k = 0; k < 3; k++) {
            r.nudo[k].x = p[k][0], r.nudo[k].y = y0, r.nudo[k].z = p[k][1];
            const double *q = p[(k + 1) % 3];
            r.nudo[k + 3].x = 0.5 * (p[k][0] + q[0]), r.nudo[k + 3].y = y0, r.nudo[k + 3].z = 0.5 * (p[k][1] + q[1]);
        }
        for (char &c6 : r.coplanar) c6 = 'S';
        r.t1 = r.t2 = r.t3 = 0.25;
        r.E = 2.5e6, r.nu = 0.2, r.factor_E_TP = r.factor_E_PL = 1.0, r.peso_especifico = 2.5;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 12; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_TRIANG6, &r);
    }
};

// Writes the building's element files, index and limits in FRONT/; the
// element count.
uint32_t escribe_edificio(const BancoUnidad &unidad, const Edificio &e, uint32_t *rechazados)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    Escritor w{std::fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb"), {}, 0};
    if (w.f == NULL) return 0;
    const double L = e.luz, H = e.altura;
    for (int p = 0; p < e.pisos; p++) {
        const double z0 = p * H, z = (p + 1) * H;
        for (int j = 0; j < e.ny; j++)
            for (int i = 0; i < e.nx; i++) w.pilar(i * L, j * L, z0, z);
        // beams along x, split at the joist ends
        const int n = e.viguetas_por_vano + 1;
        for (int j = 0; j < e.ny; j++)
            for (int i = 0; i + 1 < e.nx; i++)
                for (int k = 0; k < n; k++) w.barra(i * L + k * L / n, j * L, z, i * L + (k + 1) * L / n, j * L, z, 0.3, 0.5);
        // beams along y
        for (int i = 0; i < e.nx; i++)
            for (int j = 0; j + 1 < e.ny; j++) w.barra(i * L, j * L, z, i * L, (j + 1) * L, z, 0.3, 0.5);
        // joists spanning y
        for (int j = 0; j + 1 < e.ny; j++)
            for (int i = 0; i + 1 < e.nx; i++)
                for (int k = 1; k < n; k++) w.barra(i * L + k * L / n, j * L, z, i * L + k * L / n, (j + 1) * L, z, 0.12, 0.3);
        // the shear walls: bays of the first and last x lines, 5 x 5 quads of two triangles
        for (int m = 0; m < e.muros; m++) {
            const int bahias = std::max(1, e.nx - 1);
            const int i = m % bahias;
            const double y0 = ((m / bahias) % 2) ? (e.ny - 1) * L : 0.0;
            for (int a = 0; a < 5; a++)
                for (int b = 0; b < 5; b++) {
                    const double x0 = i * L + a * L / 5, x1 = x0 + L / 5, za = z0 + b * H / 5, zb = za + H / 5;
                    const double p00[2] = {x0, za}, p10[2] = {x1, za}, p11[2] = {x1, zb}, p01[2] = {x0, zb};
                    w.triangulo(y0, p00, p10, p11);
                    w.triangulo(y0, p00, p11, p01);
                }
        }
    }
    std::fclose(w.f);
    const uint32_t num = (uint32_t)w.pos.size();
    elemento_graba_pos(num, w.pos.data());
    elemento_graba_nelem(0, NULL, num, 0);
    const double lim[6] = {-0.2, -0.2, 0.0, (e.nx - 1) * L + 0.2, (e.ny - 1) * L + 0.2, e.pisos * H};
    elemento_graba_limites(lim);
    front_t fr{};
    fr.NumVar = 36;
    fr.NumElem = num;
    fr.NumHip = 1;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    *rechazados = w.rechazados;
    return num;
}

void fila(const char *que, double valor, double objetivo, const char *unidad)
{
    std::printf("%-62s %10.1f %s  aim < %g %s  %s\n", que, valor, unidad, objetivo, unidad,
                valor < objetivo ? "met" : "NOT MET");
}

double pico_mb()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;   // kilobytes on Linux
}

struct Pasada {
    double abrir_ms = 0, pasada_ms = 0, vistas_ms = 0, paso_max_ms = 0, giro_ms = 0;
    double ocultar_ms = -1, parada_ms = -1, dxf_ms = -1, dxf_solido_ms = -1, solido_ms = -1, sombreado_ms = -1;
    uintmax_t dxf_bytes = 0, dxf_solido_bytes = 0;
    double busqueda_ms = -1, busqueda_paso_max_ms = 0;
    uint32_t busqueda_eventos = 0, en_zona = 0;
    uint32_t elementos = 0, volumenes = 0;
    uint64_t pares = 0;
    uint32_t pasos = 0, pasos_lentos = 0, seleccionados = 0, ilegibles = 0;
    size_t segmentos = 0, bytes_cache = 0;
};

// The main view's and the overview's segments through the view, and the
// three plan views' ends read, for every selected element.
size_t recorre_vistas(dlgvis3d_t *d, bool solo_principal)
{
    size_t segmentos = 0;
    double suma = 0.0;
    for (int v = 0; v < (solo_principal ? 1 : 3); v++) {
        int16_t anterior = 0;
        if (v == 1) d->vista.activa_giro(0, &anterior);
        for (uint32_t s = 0; s < d->num_de_seleccionados; s++) {
            LinElem *propia = NULL;
            uint8_t color = 0;
            const LinElem *lin = vis3d_segmentos(d, d->seleccionados[s], &propia, &color);
            if (lin == NULL) continue;
            if (v <= 1) {
                // as the main view's redraw goes through them (LinElem::dibuja),
                // the screen lines and their zones aside (they need a screen)
                lin->por_segmento_proyectado(d->vista, [&](double x1, double y1, double x2, double y2) {
                    suma += x1 + y2 - y1 - x2;
                    segmentos++;
                });
            } else {
                // x-z, y-z and x-y: the ends as stored
                for (uint32_t k = 0; k < lin->num_lineas(); k++) {
                    double p[3], q[3];
                    lin->origen(k, &p[0], &p[1], &p[2]);
                    lin->final(k, &q[0], &q[1], &q[2]);
                    suma += p[0] + q[2];
                }
            }
            delete propia;
        }
        if (v == 1) d->vista.activa_giro(anterior, NULL);
    }
    if (suma == 1e300) std::printf(" ");
    return segmentos;
}

Pasada mide(int32_t modo)
{
    Pasada r;
    auto a = reloj::now();
    const uint32_t n = elemento_abre_ficheros();
    double lim[6];
    elemento_lee_limites(lim);
    const BOOL sanos = vis3d_corrige_limites(lim);
    const double mn[3] = {lim[0], lim[1], lim[2]}, mx[3] = {lim[3], lim[4], lim[5]};
    dlgvis3d_t *d = n > 0 ? vis3d_crea(n, mn, mx, 0) : nullptr;
    r.abrir_ms = ms_desde(a);
    if (d == nullptr) {
        elemento_cierra_ficheros();
        return r;
    }
    d->limites_de_elementos = sanos ? 0 : 1;
    d->tipo_modelado = d->modo_de_lineas = modo;
    a = reloj::now();
    for (bool fin = false; !fin;) {
        const auto p = reloj::now();
        fin = vis3d_paso(d) != FALSO;
        const double t = ms_desde(p);
        r.pasos++;
        r.paso_max_ms = std::max(r.paso_max_ms, t);
        if (t >= 5.0) r.pasos_lentos++;
    }
    r.pasada_ms = ms_desde(a);
    a = reloj::now();
    r.segmentos = recorre_vistas(d, false) / 2;
    r.vistas_ms = ms_desde(a);
    r.seleccionados = d->num_de_seleccionados;
    r.ilegibles = d->ilegibles;
    r.bytes_cache = d->bytes_cache;
    // a turn, then the main view again from the kept segments
    vis3d_gira(d, 30, 40);
    a = reloj::now();
    recorre_vistas(d, true);
    r.giro_ms = ms_desde(a);
    std::error_code ec;
    if (modo == ESQUEMA) {
        // 5,000 elements spread over the selection in the pointer's zone (as
        // the main view's drawing marks them), the pointer off the model
        const uint32_t n_sel = d->num_de_seleccionados;
        const uint32_t cada = std::max<uint32_t>(1, n_sel / 5000);
        d->array_de_zonas.assign(n_sel, 0);
        for (uint32_t s = 0; s < n_sel && r.en_zona < 5000; s += cada, r.en_zona++) d->array_de_zonas[s] = 0xFFFF;
        const double lejos = 1e9;
        d->zonas.pon_rectangulo(0, 800, 0, 600);   // a main view of 800 x 600 pixels
        d->zonas.divide(0.0, 800.0, 0.0, 600.0);
        d->siguiente_busqueda = 0;
        a = reloj::now();
        do {
            const auto p = reloj::now();
            vis3d_busca_elemento(d, lejos, lejos, 400, 300);
            r.busqueda_paso_max_ms = std::max(r.busqueda_paso_max_ms, ms_desde(p));
            r.busqueda_eventos++;
        } while (d->siguiente_busqueda != 0);
        r.busqueda_ms = ms_desde(a);
        a = reloj::now();
        if (vis3d_exporta_a(d, DXF_ESQUEMA, FALSO)) {
            r.dxf_ms = ms_desde(a);
            r.dxf_bytes = std::filesystem::file_size(s_carpeta_dxf / "ESQUEMA.DXF", ec);
        }
    }
    if (modo == ESQUEMA && s_ocultar) {
        // a preparation stopped a second into it (how long the stop takes
        // to act), then the whole preparation of every element
        vis3d_avisos_t av;
        static reloj::time_point s_inicio;
        av.parar = [](void *) -> BOOL { return ms_desde(s_inicio) > 1000.0 ? CIERTO : FALSO; };
        s_inicio = reloj::now();
        if (!vis3d_prepara_ocultacion(d->seleccionados, d->num_de_seleccionados, d->vista, d->proyectados, av, NULL)) {
            r.parada_ms = ms_desde(s_inicio) - 1000.0;
            fila("  a stop asked a second into the preparation acts within", r.parada_ms, 100.0, "ms");
        }
        av.parar = NULL;
        vis3d_cuentas_t cuentas;
        a = reloj::now();
        vis3d_prepara_ocultacion(d->seleccionados, d->num_de_seleccionados, d->vista, d->proyectados, av, &cuentas);
        r.ocultar_ms = ms_desde(a);
        r.elementos = cuentas.elementos;
        r.volumenes = cuentas.volumenes;
        r.pares = d->proyectados->pares_ocultados();
        // the main view's redraw from the prepared volumes, as dibuja_vista
        // goes through them
        for (int32_t m : {int32_t(SOLIDO), int32_t(SOMBREADO)}) {
            vplan_salida_t *lim = vplan_crea_salida_limites();
            a = reloj::now();
            for (uint32_t i = 0; i < d->proyectados->num_de_objetos(); i++) d->proyectados->objeto(i).dibuja(lim, m);
            (m == SOLIDO ? r.solido_ms : r.sombreado_ms) = ms_desde(a);
            vplan_destruye_salida(lim);
        }
        // the prepared volumes exported as the view's SOLIDO picture
        d->ocultacion_calculada = 1;
        d->tipo_modelado = SOLIDO;
        a = reloj::now();
        if (vis3d_exporta_a(d, DXF_SOLIDO, FALSO)) {
            r.dxf_solido_ms = ms_desde(a);
            r.dxf_solido_bytes = std::filesystem::file_size(s_carpeta_dxf / "SOLIDO.DXF", ec);
        }
        d->tipo_modelado = modo;
    }
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
    return r;
}

}   // namespace

int main(int argc, char **argv)
{
    Edificio e;
    e.pisos = argumento(argc, argv, "--pisos", e.pisos);
    e.nx = argumento(argc, argv, "--nx", e.nx);
    e.ny = argumento(argc, argv, "--ny", e.ny);
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "--ocultar") == 0) s_ocultar = true;
    BancoUnidad unidad;
    auto a = reloj::now();
    uint32_t rechazados = 0;
    const uint32_t n = escribe_edificio(unidad, e, &rechazados);
    std::printf("building: %d storeys of %d x %d columns, %u elements written in %.0f ms (%u refused)\n", e.pisos,
                e.nx, e.ny, n, ms_desde(a), rechazados);
    if (n == 0) return 1;
    s_carpeta_dxf = unidad.en("BANCO");
    std::filesystem::create_directories(s_carpeta_dxf);
    // the DXF writer's header template and the catalogs, from the build's drive
    {
        std::error_code ec;
        const std::filesystem::path de = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK";
        for (const char *c : {"BRALDEN", "CONFIG"})
            std::filesystem::copy(de / c, unidad.en("usr/VELK") / c, std::filesystem::copy_options::recursive, ec);
        Internacional.idioma = 1;   // the Spanish catalogs the build compiled
    }
    for (int32_t modo : {int32_t(ESQUEMA), int32_t(ALAMBRICO)}) {
        const char *nombre = modo == ESQUEMA ? "ESQUEMA" : "ALAMBRICO";
        const Pasada r = mide(modo);
        std::printf("%s: %u elements drawn, %u unreadable, %zu segments, %.1f MB kept\n", nombre, r.seleccionados,
                    r.ilegibles, r.segmentos, r.bytes_cache / 1048576.0);
        char t[100];
        if (modo == ESQUEMA) fila("  opening (index, limits, record)", r.abrir_ms, 300.0, "ms");
        std::snprintf(t, sizeof t, "  first pass, %u steps of 100, and the five views", r.pasos);
        fila(t, r.pasada_ms + r.vistas_ms, 3000.0, "ms");
        std::snprintf(t, sizeof t, "  slowest step (%u of %u at 5 ms or more)", r.pasos_lentos, r.pasos);
        fila(t, r.paso_max_ms, 5.0, "ms");
        fila("  main view after a turn, from the kept segments", r.giro_ms, modo == ESQUEMA ? 50.0 : 300.0, "ms");
        if (modo == ESQUEMA) {
            std::snprintf(t, sizeof t, "  search under the pointer, %u in its zone, %u events", r.en_zona,
                          r.busqueda_eventos);
            fila(t, r.busqueda_ms, 100.0, "ms");
            std::printf("  %-60s %10.1f ms  (2 ms of work an event)\n", "slowest search event", r.busqueda_paso_max_ms);
            std::snprintf(t, sizeof t, "  DXF export of every element (%.1f MB)", r.dxf_bytes / 1048576.0);
            if (r.dxf_ms >= 0) fila(t, r.dxf_ms, 3000.0, "ms");
            else std::printf("  DXF export of every element: not written\n");
        }
        if (r.ocultar_ms >= 0) {
            std::printf("  hidden surfaces: %u elements into %u volumes, %llu pairs hidden\n", r.elementos,
                        r.volumenes, (unsigned long long)r.pares);
            // one storey (about 8,000 elements) has an aim of its own
            fila(e.pisos == 1 ? "  hidden-surface preparation of one storey" : "  hidden-surface preparation of every element",
                 r.ocultar_ms, e.pisos == 1 ? 1000.0 : 10000.0, "ms");
            fila("  main view redrawn from the prepared volumes, SOLIDO", r.solido_ms, 100.0, "ms");
            fila("  main view redrawn from the prepared volumes, SOMBREADO", r.sombreado_ms, 100.0, "ms");
            std::snprintf(t, sizeof t, "  DXF export of the visible volumes in SOLIDO (%.1f MB)",
                          r.dxf_solido_bytes / 1048576.0);
            if (r.dxf_solido_ms >= 0) fila(t, r.dxf_solido_ms, 5000.0, "ms");
            else std::printf("  DXF export in SOLIDO: not written\n");
        }
    }
    fila("peak memory of the process", pico_mb(), 400.0, "MB");
    return 0;
}
