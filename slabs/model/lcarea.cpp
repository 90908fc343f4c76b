// lcarea.cpp - a slab's areas and the spreading of its own load.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcarea.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "devanado.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"

// Measures a slab or load contour by contour, sums the length of its mesh segments, and shares the
// load among the nodes by the segments they end. The contour functions add to the shared totals,
// lc_area_cubierta_carga may then replace them, and lc_area_estimada sets the length sum anew.
// lc_reparte_carga_alineaciones needs both totals finished, and must run for 'H' before 'V'
// because the horizontal pass clears the loads.
double s_areaReal = 0, s_momentoX = 0, s_momentoY = 0, s_areaEstimada = 0;

double lc_area_contorno(uint16_t n, const lc_punto_prulos_t *ppt)
{
    double area = 0;
    for (uint16_t k = 0; k < n; k++) {
        const lc_punto_prulos_t &a = ppt[k], &b = ppt[(k + 1) % n];
        // Each edge adds the trapezoid between it and the x axis, positive when the edge runs
        // towards lower x, split into a rectangle and a triangle whose centroids give the moments.
        // For the square (0,0), (1,0), (1,1), (0,1) only the top edge counts: rect is 1, tri 0,
        // and both moments get 0.5.
        const double rect = (a.x - b.x) * a.y, tri = (a.x - b.x) * (b.y - a.y) / 2;
        area += rect + tri;
        s_momentoX += (a.x + b.x) * rect / 2 + (a.x + 2 * b.x) * tri / 3;
        s_momentoY += a.y * rect / 2 + (2 * a.y + b.y) * tri / 3;
    }
    s_areaReal += area;
    return area;
}

void lc_area_contorno_losa(uint16_t n, const lc_punto_prulos_t *ppt, uint16_t numContorno)
{
    // The contour is already in the totals when its turn is checked; a zero area fails for the
    // outer contour and for holes alike.
    const double a = lc_area_contorno(n, ppt);
    if (numContorno == 1 && !(a > 0))
        lc_rechaza(LC_RECHAZO_FICHERO, "El contorno exterior de la losa gira en sentido horario (\xA0rea %g)", a);
    if (numContorno > 1 && !(a < 0))
        lc_rechaza(LC_RECHAZO_FICHERO, "El hueco %u de la losa gira en sentido antihorario (\xA0rea %g)", numContorno,
                   a);
}

namespace {

// In set 1 every element counts; otherwise its node must fall in the current slab's range of set
// 0, upper end excluded.
bool cuenta(const lc_alineacion_t *a, uint16_t i)
{
    if (s_GoC == 1) return true;
    const int32_t n = a->pElemAlin[i].indNudo;
    const uint32_t *t = s_numNudosCont[0];
    return n >= 0 && (uint32_t)n >= t[s_numLosa] && (uint32_t)n < t[s_numLosa + 1];
}

double longitud_segmentos(const lc_alineacion_t *a)
{
    double total = 0;
    if (s_GoC == 1) {
        std::vector<std::pair<uint16_t, uint16_t>> tramos;
        lc_tramos_carga(a, &tramos);
        for (const auto &[i, j] : tramos) total += lc_coordenada_elemento(a, j) - lc_coordenada_elemento(a, i);
        return total;
    }
    uint32_t i = 0;
    const uint32_t w = a->numElems;
    // The element that closes a segment is looked at again as the next opener, so a CONT does both
    // while a FIN is passed over. INI at 2, CONT at 3 and FIN at 5 give 1 + 2 = 3.
    while (i < w) {
        while (i < w && (!cuenta(a, (uint16_t)i) || a->pElemAlin[i].IniContFin == LC_ICF_FIN)) i++;
        if (i >= w) break;
        uint32_t i1 = i + 1;
        while (i1 < w && !cuenta(a, (uint16_t)i1)) i1++;
        ASERTO(i1 < w);
        if (i1 >= w) break;
        total += lc_coordenada_elemento(a, (uint16_t)i1) - lc_coordenada_elemento(a, (uint16_t)i);
        i = i1;
    }
    return total;
}

}   // namespace

void lc_tramos_carga(const lc_alineacion_t *a, std::vector<std::pair<uint16_t, uint16_t>> *tramos)
{
    tramos->clear();
    int giro = 0;
    uint16_t desde = 0;
    for (uint16_t k = 0; k < a->numElems; k++) {
        const uint8_t icf = a->pElemAlin[k].IniContFin;
        const int antes = giro;
        giro += icf == LC_ICF_INI ? 1 : icf == LC_ICF_FIN ? -1 : 0;
        // Two overlapping holes can give INI, FIN, FIN, INI, INI, FIN: the winding goes 1, 0, -1,
        // 0, 1, 0 and the pairs are (0,1) and (4,5).
        if (antes <= 0 && giro > 0) desde = k;
        else if (antes > 0 && giro <= 0) tramos->push_back({desde, k});
    }
}

void lc_area_cubierta_carga(const std::vector<lc_contorno_prulos_t> &contornos)
{
    // c keeps bare pointers into puntos, so puntos has its full size from the start and each inner
    // vector is filled before its data() is taken.
    std::vector<std::vector<punto_t>> puntos(contornos.size());
    std::vector<dev_contorno_t> c(contornos.size());
    for (size_t i = 0; i < contornos.size(); i++) {
        for (const lc_punto_prulos_t &p : contornos[i]) puntos[i].push_back({p.x, p.y});
        c[i] = {puntos[i].data(), (uint32_t)puntos[i].size()};
    }
    double mx, my;
    const double area = dev_area_cubierta(c.data(), (uint32_t)c.size(), &mx, &my);
    // the signed sum stands where the contours do not overlap
    if (std::fabs(area - s_areaReal) <= 1e-9 * std::fabs(area)) return;
    s_areaReal = area, s_momentoX = mx, s_momentoY = my;
}

void lc_area_estimada(int16_t)
{
    ASERTO(s_GoC != 2);
    if (s_GoC >= 2) return;
    s_areaEstimada = 0;
    for (uint16_t i = 0; i < s_numAlinsHorz[s_GoC]; i++) s_areaEstimada += longitud_segmentos(&s_pAlinHorz[s_GoC][i]);
    for (uint16_t i = 0; i < s_numAlinsVert[s_GoC]; i++) s_areaEstimada += longitud_segmentos(&s_pAlinVert[s_GoC][i]);
}

void lc_reparte_carga_alineaciones(uint16_t numAlins, const lc_alineacion_t *paAlin, char HoV, int16_t, const double *q)
{
    if (!(s_areaEstimada > 0))
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La losa es demasiado peque\xA4\x61 para la rejilla de la malla: ninguna l\xA1nea de la rejilla "
                   "la cruza por dentro");
    const uint16_t numHip = s_numHipotesisFrontEstaticas;
    // Each segment gives its length times this factor to both of its ends, hence the division by
    // 2. With an area of 12 and a length of 24 the factor is 0.25, and the whole load is 24 * 2 *
    // 0.25 = 12 times q.
    const double factor = s_areaReal / s_areaEstimada / 2;
    // The slab's nodes are one run of set 0's records: read whole, loaded
    // in memory and written back, rather than a seek, a read and a write a
    // node (a 60 m slab on a 0.25 m grid has 58,000 of them).
    const uint32_t desde = s_numNudosCont[0][s_numLosa], hasta = s_numNudosCont[0][s_numLosa + 1];
    const uint32_t tam = lc_tam_registro_nudo();
    std::vector<uint8_t> bloque((size_t)(hasta - desde) * tam);
    FILE *f = s_pfNodos[0];
    ASERTO_TEXTO(f != NULL, "s_pfNodos[0] != NULL");
    if (f == NULL) error_salir(4);
    lc_olvida_cache_nudos();
    // node n of set 0 is record s_primerNudoCont[0] + n after the file's header (lcnudos.h)
    const int64_t pos = LC_CABECERA_NUDOS + (int64_t)tam * ((int64_t)desde + s_primerNudoCont[0]);
    if (!bloque.empty()) {
        lc_fseek64(f, pos, SEEK_SET);
        lc_fread(bloque.data(), 1, bloque.size(), f, MODULO_FUENTE, __LINE__);
    }
    lc_nudo_t r;
    for (uint16_t i = 0; i < numAlins; i++) {
        const lc_alineacion_t *a = &paAlin[i];
        const uint16_t primero = lc_primero(a), ultimo = lc_ultimo(a);
        if (primero >= a->numElems) continue;
        ASERTO(paAlin[i].pElemAlin[primero].IniContFin == LC_ICF_INI);
        ASERTO(paAlin[i].pElemAlin[ultimo].IniContFin == LC_ICF_FIN);
        double c = 0;
        for (uint16_t j = primero; j < a->numElems && j <= ultimo; j = lc_siguiente(j, a)) {
            const uint8_t icf = a->pElemAlin[j].IniContFin;
            const double h = lc_coordenada_elemento(a, j);
            const uint16_t sig = j < ultimo ? lc_siguiente(j, a) : a->numElems;
            const double b = sig < a->numElems ? lc_coordenada_elemento(a, sig) : h;
            const uint32_t nudo = (uint32_t)a->pElemAlin[j].indNudo;
            // A negative indNudo becomes a huge unsigned number, so the one range test also keeps
            // it from indexing bloque.
            ASERTO(nudo >= desde && nudo < hasta);
            if (nudo < desde || nudo >= hasta) error_salir(4);
            uint8_t *registro = &bloque[(size_t)(nudo - desde) * tam];
            lc_bytes_a_nudo(registro, numHip, &r);
            for (uint16_t k = 0; k < numHip; k++) {
                if (HoV == 'H') r.carga[k] = 0;
                // The stretch behind the element is skipped at an INI and the one ahead at a FIN,
                // so gaps between pieces carry nothing.
                if (icf != LC_ICF_INI) r.carga[k] += factor * q[k] * (h - c);
                if (icf != LC_ICF_FIN) r.carga[k] += factor * q[k] * (b - h);
            }
            lc_nudo_a_bytes(&r, numHip, registro);
            c = h;
            if (j == ultimo) break;
        }
    }
    if (!bloque.empty()) {
        lc_fseek64(f, pos, SEEK_SET);
        lc_fwrite(bloque.data(), 1, bloque.size(), f, MODULO_FUENTE, __LINE__);
    }
}
