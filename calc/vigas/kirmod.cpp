// Reads the general elements of the model in one pass and sorts each into a beam bar, a joist or
// an element whose nodes bear beams. That pass also notes where every record lies, so that the
// gaps between them can be searched for the uses of shear walls. Only when both sets of bearing
// nodes are known can the beam ends be told apart as supports or as points the beam crosses.
// kir_lee_nelem gives the two counts that kir_lee_modelo needs to find its place in the index.
// Bars grow in a vector and are copied at the end, so pointers into a bar are set last.
#define MODULO_FUENTE "kirmod (KIRVO)"
#include "kirmod.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "buffers.h"
#include "frbahinc.h"
#include "frestric.h"
#include "frlocel.h"
#include "frtipos.h"
#include "fpe.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

// The one reading buffer is created with this size; an indexed record longer than the buffer is
// refused, not read in parts.
#define TAM_REGISTRO 15360

// Leaves the file at byte 0, which both callers count on: they read from the start right after
// asking the size.
static int64_t tamanyo(FILE *f)
{
    lc_fseek(f, 0, SEEK_END);
    const int64_t t = lc_ftell(f);
    lc_fseek(f, 0, SEEK_SET);
    return t;
}

// The ends across which a beam goes on (kirmod.h).
static void marca_continuas(std::vector<kir_barra_modelo_t> &v, std::vector<uint32_t> &apoyos)
{
    // Sorted for the binary_search below; duplicates do no harm.
    std::sort(apoyos.begin(), apoyos.end());
    // Ends with node 0 (not known) are left out, so they are never marked as continuous.
    std::map<uint32_t, std::vector<std::pair<size_t, int>>> en;   // node: (bar, its end) of the beam bars there
    for (size_t i = 0; i < v.size(); i++)
        for (int e = 0; e < 2; e++)
            if (v[i].nudo[e] != 0) en[v[i].nudo[e]].push_back({i, e});
    // Unit vector in plan. A bar of no plan length gets (0, 0), which passes as aligned with any
    // other, but the side test at the end then gives 0 and leaves its ends as supports.
    auto direccion = [&](size_t i, double *dx, double *dy) {
        const double x = v[i].xext - v[i].xorg, y = v[i].yext - v[i].yorg, l = hypot(x, y);
        *dx = l > 0. ? x / l : 0., *dy = l > 0. ? y / l : 0.;
    };
    // The cross product of unit vectors is the sine of their angle, so 1e-3 allows about 0.06
    // degrees. Its absolute value makes bars drawn in opposite senses count as aligned; levels are
    // not compared.
    auto alineadas = [&](size_t a, size_t b) {
        double ax, ay, bx, by;
        direccion(a, &ax, &ay), direccion(b, &bx, &by);
        return fabs(ax * by - ay * bx) <= 1e-3;
    };
    for (auto &par : en) {
        if (std::binary_search(apoyos.begin(), apoyos.end(), par.first)) continue;
        const std::vector<std::pair<size_t, int>> &bs = par.second;
        // Each end is judged on its own. With A and B in line and C ending across them, A sees one
        // bar in line and one across, so it goes on; C sees none in line and is supported. Add D
        // prolonging C and all four ends become supports, as each has two bars across.
        for (const auto &[i, e] : bs) {
            // the bars there on this one's line, and those across it
            std::vector<size_t> enLinea, cruzan;
            for (const auto &[j, f] : bs)
                if (j != i) (alineadas(i, j) ? enLinea : cruzan).push_back(j);
            if (enLinea.size() != 1) continue;
            // across: one beam ending here bears on this one; two going on cross it
            if (cruzan.size() > 1) continue;
            const size_t j = enLinea[0];
            // the other bar lies beyond the node, not over this one
            double dx, dy;
            direccion(i, &dx, &dy);
            // Midpoints are projected on this bar's direction, so the other's sense does not
            // matter. For a bar from 0 to 5 with its node at 5, a neighbour from 5 to 9 gives (2.5
            // - 5)(7 - 5) < 0 and the beam goes on; one from 1 to 5 gives (2.5 - 5)(3 - 5) > 0 and
            // does not.
            const double mi = (v[i].xorg + v[i].xext) / 2. * dx + (v[i].yorg + v[i].yext) / 2. * dy;
            const double mj = (v[j].xorg + v[j].xext) / 2. * dx + (v[j].yorg + v[j].yext) / 2. * dy;
            const double nodo = e == 0 ? v[i].xorg * dx + v[i].yorg * dy : v[i].xext * dx + v[i].yext * dy;
            if ((mi - nodo) * (mj - nodo) < 0.) v[i].continua[e] = CIERTO;
        }
    }
}

// The uses of substructures lie in the element file between the general
// records (the index holds elements only): the nodes every shear wall's
// use joins into *muros, each with its use (from 1, in the file's order).  A stretch that does not read as uses is left.
static void usos_de_muros(FILE *d, int64_t td, std::vector<std::pair<uint32_t, uint32_t>> registros,
                          const fr_opciones_lectura_t *op, fr_buffer_t *buf,
                          std::vector<std::pair<uint32_t, uint16_t>> *muros)
{
    // The gaps come from walking the records by rising position, whatever order the index lists
    // them in. Records (0, 100) and (250, 50) in a file of 400 bytes leave the gaps (100, 150) and
    // (300, 100).
    std::sort(registros.begin(), registros.end());
    std::vector<std::pair<int64_t, int64_t>> huecos;   // (byte, length)
    int64_t desde = 0;
    for (const auto &[pos, lon] : registros) {
        if ((int64_t)pos > desde) huecos.push_back({desde, (int64_t)pos - desde});
        // The maximum keeps the mark from going back when records overlap or repeat.
        desde = std::max(desde, (int64_t)pos + lon);
    }
    if (td > desde) huecos.push_back({desde, td - desde});
    // Counts uses of every kind, not only walls, so the numbers of the walls may skip.
    uint16_t usos = 0;
    for (const auto &[pos, lon] : huecos) {
        // one record at a time: the bytes left of the stretch, at most a record buffer
        for (int64_t desde = pos; desde < pos + lon && desde <= INT32_MAX;) {
            const int64_t n = std::min<int64_t>(pos + lon - desde, buf->tam_buf_lect);
            lc_fseek(d, (int32_t)desde, SEEK_SET);
            lc_fread(buf->buf_lect, 1, (size_t)n, d, MODULO_FUENTE, __LINE__);
            buf->bytes_leidos = (int32_t)n;
            buf->posicion_lect = 0;
            // a use record: its location vector, then the use's kind word
            vars_locel_t *l = locel_lee(buf, op->version, op->numVarFront);
            const uint16_t t = buf->posicion_lect + 2 <= buf->bytes_leidos ? fr_lee_ushort(buf) : 0;
            if (l != NULL) locel_libera(l);
            // Gives up only this gap; the next ones are still tried.
            if (t != FR_USO_SST && t != FR_USO_SST_MOVIDO) break;
            // The look at the kind word moved the reading position; the full decoding starts again
            // from the record's first byte.
            buf->posicion_lect = 0;
            datos_elem_t de{};
            fr_inicia_datos_elem(&de);
            vars_locel_t *vars = fr_lee_elemento(buf, op, &de);
            if (usos < UINT16_MAX) usos++;
            // Node n has location numbers 3n - 2 to 3n, and (v + 2) / 3 brings all three back to
            // n: 13, 14 and 15 give 5. A node may so be stored several times for one use, which
            // the later search tolerates.
            if (vars != NULL && de.usoSST.tipo == SST_PANTALLA)
                for (int k = 0; k < vars->nevab; k++)
                    if (vars->locel[k] > 0) muros->push_back({(uint32_t)(vars->locel[k] + 2) / 3u, usos});
            fr_libera_datos_elem(vars, &de);
            // The next use starts where the decoder stopped; without this exit a record that
            // consumed nothing would be read for ever.
            if (buf->posicion_lect <= 0) break;
            desde += buf->posicion_lect;
        }
    }
}

void kir_fija_posiciones(kir_barra_modelo_t *barras, int32_t num)
{
    for (int32_t i = 0; i < num; i++) barras[i].barra.pos_rel = barras[i].conPosiciones ? barras[i].posiciones : NULL;
}

void kir_barras_viguetas(std::vector<kir_vigueta_t> *viguetas, std::vector<kir_barra_modelo_t> *barras)
{
    // Numbering goes on from the last bar, so the array must come in rising order: after 12 beam
    // bars the first joist is number 13 at index 12.
    int32_t numero = barras->empty() ? 0 : barras->back().barra.numero;
    for (kir_vigueta_t &j : *viguetas) {
        j.numero = 0, j.barra = -1;
        if (j.numPuntos < 2 || j.posEsfuerzos < 0) continue;
        // Zeroed, so continua, muro and desvio say nothing for a joist, and conPosiciones unset
        // means equally spaced points.
        kir_barra_modelo_t b{};
        b.barra.numero = ++numero;
        b.barra.tipo = FPE_BARRAS;
        b.barra.numPuntos = j.numPuntos;
        b.barra.posEsfuerzos = j.posEsfuerzos;
        b.ielem = j.ielem;
        b.xorg = j.xorg, b.yorg = j.yorg, b.zorg = j.z;
        b.xext = j.xext, b.yext = j.yext, b.zext = j.z;
        b.b = j.b, b.h = j.h;
        b.nudo[0] = j.nudo[0], b.nudo[1] = j.nudo[1];
        b.vigueta = CIERTO;
        j.numero = b.barra.numero;
        j.barra = (int32_t)barras->size();
        barras->push_back(b);
    }
}

int32_t kir_lee_barras_modelo(const char *ruta_pos, const char *ruta_dat, uint32_t saltar, uint32_t numGenerales,
                              const fr_opciones_lectura_t *op, kir_barra_modelo_t **barras)
{
    // Without a list the joists are still recognised and dropped; they become neither beam bars
    // nor bearing nodes.
    return kir_lee_modelo(ruta_pos, ruta_dat, saltar, numGenerales, op, barras, NULL);
}

int32_t kir_lee_modelo(const char *ruta_pos, const char *ruta_dat, uint32_t saltar, uint32_t numGenerales,
                       const fr_opciones_lectura_t *op, kir_barra_modelo_t **barras,
                       std::vector<kir_vigueta_t> *viguetas)
{
    if (viguetas != NULL) viguetas->clear();
    FILE *p = lc_fopen_si_existe(ruta_pos, "rb");
    if (p == NULL) {
        aviso_interno("No existe el indice de elementos %s", FALSO, ruta_pos);
        return -1;
    }
    FILE *d = lc_fopen_si_existe(ruta_dat, "rb");
    if (d == NULL) {
        lc_fclose(p);
        aviso_interno("No existe el fichero de elementos %s", FALSO, ruta_dat);
        return -1;
    }
    const int64_t tp = tamanyo(p), td = tamanyo(d);
    int64_t cabecera = 0, tamRegistro = 8;
    if (tp >= 6) {
        const int32_t marca = bin_lee_long(p);
        const uint16_t version = bin_lee_ushort(p);
        if (marca == 0x7FFFFFFF && version == 1) cabecera = 6, tamRegistro = 12;
        lc_fseek(p, 0, SEEK_SET);
    }
    std::vector<kir_barra_modelo_t> v;
    std::vector<uint32_t> apoyos;   // nodes of elements that bear a beam
    std::vector<std::pair<uint32_t, uint16_t>> muros;   // (node, the shear wall's use joining it, from 1)
    std::vector<std::pair<uint32_t, uint32_t>> registros;   // where the general records lie (byte, length)
    int32_t ret = -1;
    // Added in 64 bits so that the sum cannot wrap; the division ignores an incomplete last
    // record.
    if ((int64_t)saltar + numGenerales > (tp - cabecera) / tamRegistro) {
        aviso_interno("El indice %s no tiene los %lu elementos del modelo", FALSO, ruta_pos,
                      (unsigned long)((uint64_t)saltar + numGenerales));
    } else {
        fr_buffer_t buf;
        fr_buffer_inicia(&buf);
        fr_buffer_crea(&buf, TAM_REGISTRO, 'L');
        ret = 0;
        for (uint32_t e = 0; e < numGenerales && ret >= 0; e++) {
            // tamRegistro - 8 steps over the leading element number of a 12-byte record and is 0
            // for an 8-byte one. With the header, saltar 10 and e 2 read at 6 + 12 * 12 + 4 = 154.
            lc_fseek(p, (int32_t)(cabecera + ((int64_t)saltar + e) * tamRegistro + (tamRegistro - 8)), SEEK_SET);
            const uint32_t pos = bin_lee_ulong(p), lon = bin_lee_ulong(p);
            if ((int64_t)pos + lon > td || lon > (uint32_t)buf.tam_buf_lect || pos > INT32_MAX) {
                aviso_interno("%s no contiene el registro del elemento %lu (byte %lu)", FALSO, ruta_dat,
                              (unsigned long)e, (unsigned long)pos);
                ret = -1;
                break;
            }
            // Noted whatever the element's type: a record left out here would be taken for a gap
            // and searched for uses.
            registros.push_back({pos, lon});
            buf.bytes_leidos = 0;
            buf.posicion_lect = 0;
            lc_fseek(d, (int32_t)pos, SEEK_SET);
            if (lon > 0) lc_fread(buf.buf_lect, 1, lon, d, MODULO_FUENTE, __LINE__);
            buf.bytes_leidos = (int32_t)lon;
            datos_elem_t de{};
            fr_inicia_datos_elem(&de);
            fr_pon_elemento_actual(e);
            vars_locel_t *vars = fr_lee_elemento(&buf, op, &de);
            const bahorzinc_t *r = (const bahorzinc_t *)de.registro;
            const BOOL esVigueta = de.tipo == FR_CODIGO_TIPO(FR_BAHORZINC) && r != NULL && !r->ficticia &&
                                   (de.num_puntos_esf == 0 || de.num_puntos_esf == KIR_PUNTOS_VIGUETA);
            // A horizontal bar that fails this and is no joist, such as a fictitious one or one
            // with more than KIR_MAX_PUNTOS points, falls to the last branch and its nodes become
            // supports.
            if (de.tipo == FR_CODIGO_TIPO(FR_BAHORZINC) && r != NULL && !r->ficticia && !esVigueta &&
                de.num_puntos_esf >= 2 && de.num_puntos_esf <= KIR_MAX_PUNTOS) {
                kir_barra_modelo_t b{};
                b.barra.numero = (int32_t)v.size() + 1;
                b.barra.tipo = FPE_BARRAS;
                b.barra.numPuntos = de.num_puntos_esf;
                b.barra.posEsfuerzos = de.pos_primer_esf;
                b.conPosiciones = de.pos_rel != NULL;
                // Copied because de is released at the end of the turn; the limit on the point
                // count above keeps the copy within posiciones.
                if (de.pos_rel != NULL) memcpy(b.posiciones, de.pos_rel, de.num_puntos_esf * sizeof(double));
                b.ielem = e;
                b.xorg = r->xorg + r->dxorg, b.yorg = r->yorg + r->dyorg, b.zorg = r->zorg + r->dzorg;
                b.xext = r->xext + r->dxext, b.yext = r->yext + r->dyext, b.zext = r->zext + r->dzext;
                b.desvio[0] = hypot(r->dxorg, r->dyorg), b.desvio[1] = hypot(r->dxext, r->dyext);
                if (r->tipo != 'G') b.b = r->b, b.h = r->h;
                // Three location numbers a node, so entries 0 and 3 are the first of each end.
                if (vars != NULL && vars->nevab >= 6 && vars->locel != NULL) {
                    b.nudo[0] = vars->locel[0] > 0 ? (uint32_t)(vars->locel[0] + 2) / 3u : 0u;
                    b.nudo[1] = vars->locel[3] > 0 ? (uint32_t)(vars->locel[3] + 2) / 3u : 0u;
                }
                v.push_back(b);
            } else if (viguetas != NULL && esVigueta && vars != NULL && vars->nevab >= 6 && vars->locel != NULL) {
                kir_vigueta_t j{};
                j.ielem = e;
                j.nudo[0] = (uint32_t)(vars->locel[0] + 2) / 3u;
                j.nudo[1] = (uint32_t)(vars->locel[3] + 2) / 3u;
                j.xn[0] = r->xorg, j.yn[0] = r->yorg, j.xn[1] = r->xext, j.yn[1] = r->yext;
                j.xorg = r->xorg + r->dxorg, j.yorg = r->yorg + r->dyorg;
                j.xext = r->xext + r->dxext, j.yext = r->yext + r->dyext;
                j.z = r->zorg + r->dzorg;
                if (r->tipo != 'G') j.b = r->b, j.h = r->h;
                j.numPuntos = de.num_puntos_esf;
                // The -1 makes kir_barras_viguetas pass over a joist without force points.
                j.posEsfuerzos = de.num_puntos_esf > 0 ? de.pos_primer_esf : -1;
                j.barra = -1;
                viguetas->push_back(j);
            } else if (vars != NULL && vars->locel != NULL && !esVigueta) {
                // a column, a wall, a fictitious connection, anything but a joist: its nodes bear
                for (int k = 0; k < vars->nevab; k++)
                    if (vars->locel[k] > 0) apoyos.push_back((uint32_t)(vars->locel[k] + 2) / 3u);
            }
            fr_libera_datos_elem(vars, &de);
        }
        // Needs the complete list of records, hence after the loop, and reuses its buffer before
        // it is released.
        if (ret >= 0) usos_de_muros(d, td, registros, op, &buf, &muros);
        fr_buffer_libera(&buf);
    }
    lc_fclose(d);
    lc_fclose(p);
    if (ret < 0) {
        if (viguetas != NULL) viguetas->clear();
        return -1;
    }
    // Ordered by node and then by use. Uses start at 1, so searching for (node, 0) lands on the
    // node's lowest: with (7, 2), (7, 5) and (9, 1), an end at node 7 gets 2.
    std::sort(muros.begin(), muros.end());
    for (const auto &m : muros) apoyos.push_back(m.first);
    for (kir_barra_modelo_t &b : v)
        for (int e = 0; e < 2; e++) {
            const auto it = std::lower_bound(muros.begin(), muros.end(), std::make_pair(b.nudo[e], (uint16_t)0));
            b.muro[e] = b.nudo[e] != 0 && it != muros.end() && it->first == b.nudo[e] ? it->second : 0;
        }
    // Must follow the adding of the wall nodes to apoyos, or a beam would seem to go on across a
    // wall.
    marca_continuas(v, apoyos);
    *barras = (kir_barra_modelo_t *)mem_calloc(v.empty() ? 1 : v.size(), sizeof(kir_barra_modelo_t));
    // A byte copy, so kir_barra_modelo_t must stay free of members that own memory. An empty model
    // still hands back an allocated array, to be freed like any other.
    if (!v.empty()) memcpy(*barras, v.data(), v.size() * sizeof(kir_barra_modelo_t));
    // Done on the final array: addresses taken inside the vector would die with it.
    kir_fija_posiciones(*barras, (int32_t)v.size());
    return (int32_t)v.size();
}

BOOL kir_lee_nelem(const char *ruta, uint16_t numSST, uint32_t *saltar, uint32_t *numGenerales)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero de elementos %s", FALSO, ruta);
        return FALSO;
    }
    const int64_t t = tamanyo(f);
    BOOL ret = FALSO;
    // Four bytes a count: 3 substructures need 20 bytes, although the last count, the uses, is not
    // read here.
    if (t < 4 * ((int64_t)numSST + 2)) {
        aviso_interno("El fichero %s no tiene las cuentas de %u subestructuras", FALSO, ruta, (unsigned)numSST);
    } else {
        uint64_t suma = 0;
        // Summed in 64 bits so that the limit check below sees the true total; the outputs are
        // written only once it passes.
        for (uint16_t s = 0; s < numSST; s++) suma += bin_lee_ulong(f);
        const uint32_t general = bin_lee_ulong(f);
        if (suma > 0xFFFFFFFFu) {
            aviso_interno("El fichero %s cuenta demasiados elementos", FALSO, ruta);
        } else {
            *saltar = (uint32_t)suma;
            *numGenerales = general;
            ret = CIERTO;
        }
    }
    lc_fclose(f);
    return ret;
}
