// The floor-group file at size: 2,000 shear-wall part records in 300 shear
// walls, 5,000 beams of 12,000 pieces between them and shared trimmer
// supports, 3,000 slab panels of four pieces each (one-way panels with a
// moment and a joist, solid slabs), 10,000 loads (point, line and surface).  Times the writer and
// the reader of the whole floor (under 300 ms each way is the aim), checks
// that the file read writes the same bytes again, then shows how both grow
// with 1,000 to 8,000 beams.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "apoyo.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "crecimiento.h"
#include "escplant.h"
#include "leeplant.h"
#include "momento.h"
#include "panyo.h"
#include "vigueta.h"
#include "obra.h"
#include "obragrup.h"
#include "pantuni.h"
#include "planta.h"
#include "rectan2.h"
#include "trozovig.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The group's file on the benchmark's drive (never the current folder).
const char *const FICHERO = "/usr/VELK/GR001.PLN";

// A floor of nv beams (two in five of three pieces), nv * 2 / 5 parts in
// walls of about seven, and the loads.
planta_uni_t *construye(int nv, int ncargas)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    // The parts of a wall stand together in the column list, as the loader
    // puts them.
    const int npil = nv * 2 / 5, nmur = npil * 3 / 20 > 0 ? npil * 3 / 20 : 1, porMuro = (npil + nmur - 1) / nmur;
    // Kept in creation order, so that walls and beams can find their parts by index. With 5,000
    // beams there are 2,000 parts and 300 walls, and porMuro rounds up to 7.
    std::vector<bigpilar_t *> pilares;
    for (int i = 0; i < npil; i++) {
        bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
        bp->pilarOpantalla = 1;
        // Numbers the wall from 1, in step with the slices taken below: part 7 gets 2 and falls in
        // the wall of m = 1.
        bp->glpilar = (uint16_t)(i / porMuro + 1);
        bp->nplanta = -1;
        // Rows of 50 parts, 5 apart both ways: part 53 stands at (15, 5).
        bp->centro = punto_t{(i % 50) * 5.0, (i / 50) * 5.0};
        bp->dimx = 0.3, bp->dimy = 1.0;
        l_insertar_cola(bp, pl->pilares);
        pilares.push_back(bp);
    }
    for (int m = 0; m < nmur; m++) {
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        std::vector<bigpilar_t *> suyos;
        // The range is also cut at npil, as rounding porMuro up can leave the last walls short or
        // without parts.
        for (int i = m * porMuro; i < npil && i < (m + 1) * porMuro; i++) suyos.push_back(pilares[(size_t)i]);
        s->npilares = (int16_t)suyos.size();
        // The extra slot keeps the request above zero bytes for a wall without parts.
        s->pilares = (bigpilar_t **)mem_calloc(suyos.size() + 1, sizeof(bigpilar_t *));
        // The same objects as in pl->pilares, not copies.
        for (size_t k = 0; k < suyos.size(); k++) s->pilares[k] = suyos[k];
        s->ncontornos = 1;
        s->contornos = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        s->contornos[0] = l_crear();
        for (int k = 0; k < 4; k++) l_insertar_cola(p_crea(m + (k & 1), (k >> 1)), s->contornos[0]);
        s->datos = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        l_insertar_cola(s, pl->pantallas);
    }
    // Counts the inner joints, two in a beam of three pieces and one in a beam of two: 2,000 * 2 +
    // 3,000 = 7,000. Half as many supports are made, so each serves two beams.
    const int de3 = nv * 2 / 5, huecos = de3 * 2 + (nv - de3);
    std::vector<apoyo_t *> interiores((size_t)huecos / 2);
    for (size_t k = 0; k < interiores.size(); k++) {
        interiores[k] = ap_crea(APO_VIGA, p_crea(0.5 * (double)k, 0.25 * (double)k), NULL);   // points of 4 decimals: read as written
        ap_asigna_referencia("B1", interiores[k]);
    }
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = 0.3;
    s.canto = 0.5;
    int hueco = 0;
    for (int b = 0; b < nv; b++) {
        const int n = b < de3 ? 3 : 2;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc((size_t)n * sizeof(trozo_viga_t *));
        std::vector<apoyo_t *> ext;
        // Each beam takes the next two parts, starting again after the last: with 2,000 parts,
        // beams 0 and 1,000 both stand on parts 0 and 1. npil must not be zero here.
        bigpilar_t *c0 = pilares[(size_t)(2 * b) % (size_t)npil], *c1 = pilares[(size_t)(2 * b + 1) % (size_t)npil];
        ext.push_back(ap_crea(APO_PILAR, p_crea(c0->centro.x, c0->centro.y), c0));
        // hueco runs on across the beams and wraps round the supports: with 3,500 of them, joint
        // 3,500 uses support 0 again.
        for (int k = 1; k < n; k++) ext.push_back(interiores[(size_t)(hueco++) % interiores.size()]);
        ext.push_back(ap_crea(APO_PILAR, p_crea(c1->centro.x, c1->centro.y), c1));
        for (int k = 0; k < n; k++) {
            // Piece k runs from support k to k + 1, so neighbouring pieces of a beam share the
            // same support object.
            t[k] = trv_crea(ext[(size_t)k], ext[(size_t)k + 1], NULL, 0, NULL, 0, vi);
            // The piece is entered at both its ends. A shared inner support is thus given four
            // pieces, two from each of its beams.
            ap_anade_trozo(t[k], t[k]->apOrg);
            ap_anade_trozo(t[k], t[k]->apExt);
            l_insertar_cola(t[k], pl->sinPanyo);
        }
        vi_asigna_trozos_viga(t, (uint16_t)n, vi);
        l_insertar_cola(vi, pl->vigas);
    }
    // Panels: four pieces each, on one side.
    std::vector<trozo_viga_t *> trozos;
    // Flattens the pieces in beam order. Panel j then takes pieces 4j to 4j + 3, whatever beams
    // they belong to: panel 0 has the three of beam 0 and the first of beam 1.
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        for (uint16_t k = 0; k < vi->num_trozos_viga; k++) trozos.push_back(vi->trozos_viga[k]);
    }
    const int npa = nv * 3 / 5;
    // With 5,000 beams the 3,000 panels use each of the 12,000 pieces exactly once. The second
    // condition stops the loop if a size that does not divide evenly runs out of pieces.
    for (int j = 0; j < npa && (size_t)(4 * j + 3) < trozos.size(); j++) {
        lista_t *l = l_crear();
        for (int k = 0; k < 4; k++) l_insertar_cola(trozos[(size_t)(4 * j + k)], l);
        // Even panels are one-way and odd ones solid slabs; only the one-way ones get a moment and
        // a joist below.
        const BOOL unidir = j % 2 == 0;
        panyo_t *pa = pa_crea(unidir ? PANYO_UNIDIR : PANYO_LOSA, unidir ? 0.70 : 0.01, 0.12, 0.30, p_crea(j, 1), 0.0, l,
                              unidir ? "T25" : "", 0, 0, pl);
        // The list only carries the pieces into pa_crea; the pieces themselves live on in their
        // beams.
        l_destruir(l);
        for (int k = 0; k < 4; k++) {
            // The link back from piece to panel is set here, on the first side only, since each
            // piece borders one panel at most.
            trozos[(size_t)(4 * j + k)]->panyo1 = pa;
            trozos[(size_t)(4 * j + k)]->lados[0] = LADO_TRV_IZQ;
        }
        pa->num_recs = 1;
        pa->rec_panyo = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        pa->rec_panyo[0] = l_crear();
        for (int k = 0; k < 4; k++) l_insertar_cola(p_crea(j + (k & 1), (k >> 1)), pa->rec_panyo[0]);
        if (unidir) {
            pa->num_momentos = 1;
            pa->momentos = mem_calloc(1, sizeof(momento_m_t *));
            ((momento_m_t **)pa->momentos)[0] = mom_crea(5, 1, 0);
            vigueta_t vt{};
            vt.ext = punto_t{(double)j, 2.0}, vt.vt_id = '1';
            l_insertar_cola(vt_crea(&vt), pa->viguetas);
        }
        l_insertar_cola(pa, pl->panyos);
    }
    // Point, line and surface loads take turns: 10,000 loads give 3,334, 3,333 and 3,333.
    for (int i = 0; i < ncargas; i++) {
        if (i % 3 == 0) l_insertar_cola(car_crea(p_crea(i * 0.01, 1.0), 2.0, 1), pl->cargasp);
        else if (i % 3 == 1) l_insertar_cola(carl_crea(p_crea(i * 0.01, 1.0), p_crea(i * 0.01, 2.0), 2.0, 1), pl->cargasl);
        else {
            lista_t *e = l_crear();
            for (int k = 0; k < 4; k++) l_insertar_cola(p_crea(i + (k & 1), (k >> 1)), e);
            l_insertar_cola(car_crea(co_crea(co_crea_recinto(e), rt_crea(p_crea(0, 0), p_crea(1, 1), 0.2), NULL), 3.0, 2),
                            pl->cargass);
        }
    }
    return pl;
}

// Replaces FICHERO on every call. Opening is left out of the time returned, but closing is in it,
// so that flushing the buffered bytes counts as writing.
double graba(planta_uni_t *pl)
{
    FILE *f = lc_fopen(FICHERO, "wb", "banco", __LINE__);
    auto a = reloj::now();
    epl_graba_planta(pl, f);
    lc_fclose(f);
    return ms(a, reloj::now());
}

// Leaves the time in *t, measured like that of graba: without the opening, with the closing. The
// caller frees the floor returned.
planta_uni_t *lee(double *t)
{
    FILE *f = lc_fopen(FICHERO, "rb", "banco", __LINE__);
    auto a = reloj::now();
    int16_t rehacer = 0;
    lista_t *porRehacer = NULL;
    planta_uni_t *pl = lpl_lee_planta(NULL, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL, NULL, NULL);
    lc_fclose(f);
    *t = ms(a, reloj::now());
    return pl;
}

// The whole of FICHERO as it stands now, or an empty string if it cannot be opened. Plain fopen
// needs the system path, hence the conversion first.
std::string bytes()
{
    std::string s;
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(FICHERO, ruta, sizeof ruta);
    FILE *f = fopen(ruta, "rb");
    char b[65536];
    size_t n;
    while (f != NULL && (n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    if (f != NULL) fclose(f);
    return s;
}

void BM_graba(benchmark::State &st)
{
    planta_uni_t *pl = construye((int)st.range(0), 2 * (int)st.range(0));
    // The time reported is the library's own and includes opening the file; the value graba
    // returns is not used.
    for (auto _ : st) graba(pl);
    st.SetComplexityN(st.range(0));
    pl_borra(pl);
}
void BM_lee(benchmark::State &st)
{
    planta_uni_t *pl = construye((int)st.range(0), 2 * (int)st.range(0));
    // Written once before the loop: every pass reads this same file, and the floor that made it is
    // no longer needed.
    graba(pl);
    pl_borra(pl);
    for (auto _ : st) {
        double t = 0.0;
        planta_uni_t *leida = lee(&t);
        // Freeing the floor is kept out of the time, but it must happen in each pass or the floors
        // would pile up in memory.
        st.PauseTiming();
        pl_borra(leida);
        st.ResumeTiming();
    }
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_graba)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lee)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Lives until main returns, so the growth benchmarks at the end still have its drive to write
    // on.
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);

    planta_uni_t *pl = construye(5000, 10000);
    const double tg = graba(pl);
    // Must be read before the second graba, which writes over the same file.
    const std::string escrito = bytes();
    pl_borra(pl);
    double tl = 0.0;
    planta_uni_t *leida = lee(&tl);
    const bool bien = leida != NULL && l_longitud(leida->vigas) == 5000 && l_longitud(leida->panyos) == 3000;
    if (leida != NULL) graba(leida);
    // If nothing was read, the file has not been rewritten and this comparison holds by itself;
    // bien is what reports that failure.
    const bool iguales = bytes() == escrito;
    if (leida != NULL) pl_borra(leida);
    printf("floor: 2000 shear-wall parts in 300 walls, 5000 beams, 12000 pieces, 3000 panels, 10000 loads (%zu bytes)\n",
           escrito.size());
    printf("  write  %8.2f ms  (aim 300 ms)\n", tg);
    printf("  read   %8.2f ms  (aim 300 ms)\n", tl);
    printf("  read back %s, written again %s\n", bien ? "as built" : "WRONG", iguales ? "the same" : "DIFFERENT");
    // Runs after the checks because its benchmarks write over FICHERO with floors of other sizes.
    const int r = crec_main(argc, argv, "time per write or read against beams");
    // The exit code follows the two checks and the growth run; the 300 ms aims are only printed.
    return bien && iguales ? r : 1;
}
