// Reads a patch's bar records in sequence and writes one sub-structure element for each. A record
// gives loads, section and length; the two node records it points to give position, offsets and
// numbering, and the two sources must agree before anything is written. The record has no field
// marks, so fields must be read in their exact order even when their values are not used. The
// loose-bar table is changed on the way, as loads already taken are marked in it.
#define MODULO_FUENTE "lcelemretal (DORVALE)"

#include "lcelemretal.h"
#include "lcdxfdep.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "losanud.h"
#include "losasst.h"
#include "velkmath.h"

namespace {

// Reads the record's fields; a file cut short is refused.
struct lector_t {
    FILE *f;
    // The patch, kept here so that a refusal can name it.
    int32_t L, M;
    bool leido(void *v, size_t n) { return fread(v, 1, n, f) == n; }
    void corto()
    {
        lc_rechaza(LC_RECHAZO_FICHERO, "El fichero BARRAS de la malla %u est\xA0 cortado en el retal (%d, %d)",
                   (unsigned)s_numMallaAbsoluta, (int)L, (int)M);
    }
    char c()
    {
        char v = 0;
        if (!leido(&v, 1)) corto();
        return v;
    }
    uint16_t u16()
    {
        uint8_t b[2];
        if (!leido(b, 2)) corto();
        // The low byte comes first and is assembled by shifts, so the result does not depend on
        // the machine's byte order: 0x34, 0x12 gives 0x1234.
        return (uint16_t)(b[0] | (b[1] << 8));
    }
    int32_t i32()
    {
        uint8_t b[4];
        if (!leido(b, 4)) corto();
        // The bytes are widened to unsigned before shifting, because a high byte of 0x80 or more
        // shifted by 24 would overflow a signed int.
        return (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24));
    }
    double f64()
    {
        uint8_t b[8];
        if (!leido(b, 8)) corto();
        uint64_t u = 0;
        // Goes from the last byte to the first so that the last ends up highest; the 64 bits are
        // then copied unchanged into the double.
        for (int i = 7; i >= 0; i--) u = (u << 8) | b[i];
        double d;
        memcpy(&d, &u, 8);
        return d;
    }
};

}   // namespace

uint32_t lc_elementos_barras_retal(double Ef, const lc_nudosretal_t *nudosretal, FILE *fichero, int32_t L, int32_t M,
                                   const DatosObra *tipos)
{
    // H also fixes how many doubles each load run of a record takes: a value different from the
    // one the file was written with would shift all the fields after it.
    const uint16_t H = s_numHipotesisFrontEstaticas;
    // The records number their nodes relative to this base, which is 0 without the table.
    const uint32_t base = s_numNudosCont[0] != NULL ? s_numNudosCont[0][1] : 0;
    const uint16_t m = s_numMallaAbsoluta;
    // The table holds running totals, so a mesh's loose bars are the difference between two
    // neighbouring entries.
    const int nsueltas =
        s_numSueltasMalla != NULL && s_tablaBarrasSueltas != NULL ? (int)s_numSueltasMalla[m + 1] - (int)s_numSueltasMalla[m] : 0;
    lector_t r{fichero, L, M};
    // Nine loads a hypothesis: three for each end and three for the floor part. The buffers serve
    // all the bars, so each bar must overwrite them entirely.
    std::vector<double> O(H), E(H), T1(H), T2(H), Cargas((size_t)9 * H);
    lc_nudo_t *n1 = lc_crea_buffer_nudo(), *n2 = lc_crea_buffer_nudo(), *q = lc_crea_buffer_nudo();
    uint32_t escritas = 0;
    for (;;) {
        char HoV = 0;
        // The end of the file between two records closes the patch just as 'S' does; an end inside
        // a record is refused by the reader.
        if (fread(&HoV, 1, 1, fichero) != 1 || HoV == 'S') break;
        uint32_t t = 0, o = 0;
        // Frees the node buffers and refuses the bar. The code after each call counts on it not
        // returning. Since t and o are captured by reference, a refusal before the ends are read
        // names bar 0-0.
        auto mal = [&](const char *que) {
            lc_libera_buffer_nudo(n1);
            lc_libera_buffer_nudo(n2);
            lc_libera_buffer_nudo(q);
            lc_rechaza(LC_RECHAZO_FICHERO, "Barra %u-%u del retal (%d, %d) de la malla %u: %s", (unsigned)t,
                       (unsigned)o, (int)L, (int)M, (unsigned)m, que);
        };
        // The direction that the grid gives the bar, later compared with the one its ends give.
        double c, s;
        if (HoV == 'H') c = s_malla.cos_alfa, s = s_malla.sen_alfa;
        else if (HoV == 'V') c = s_malla.cos_beta, s = s_malla.sen_beta;
        else mal("la letra de la barra no es 'H', 'V' ni 'S'");
        const uint16_t anteriores = r.u16();
        if (anteriores > 2) mal("num_nudos_anteriores <= 2");
        // These fields are read just to move past them: 36 bytes for one earlier node (4 + 8 +
        // 24), 60 for two.
        if (anteriores >= 1) {
            r.i32(), r.f64();
            for (uint16_t g = 0; g < anteriores; g++) r.i32(), r.i32(), r.f64(), r.f64();
        }
        const int32_t rel1 = r.i32(), rel2 = r.i32();
        t = base + (uint32_t)rel1, o = base + (uint32_t)rel2;
        for (double &v : O) v = r.f64();
        for (double &v : E) v = r.f64();
        const int32_t un_tercio = r.i32();
        if (un_tercio != 0) {
            r.i32();
            for (double &v : T1) v = r.f64();
            for (double &v : T2) v = r.f64();
        } else {
            // The third-point loads are absent from this record, and the vectors still hold those
            // of the bar before.
            std::fill(T1.begin(), T1.end(), 0.0);
            std::fill(T2.begin(), T2.end(), 0.0);
        }
        // Declarators are initialised from left to right, so their order here is the order of the
        // fields in the file.
        const double ancho = r.f64(), canto = r.f64(), balasto = r.f64(), desnivel = r.f64();
        const double Lr = r.f64(), coefRigidez = r.f64(), emp1 = r.f64(), emp2 = r.f64();
        const char cambiar = r.c();
        if (cambiar != 'S' && cambiar != 'N') mal("cambiar_extremos == 'S' || cambiar_extremos == 'N'");
        // Tested before the nodes are read: a negative relative number would otherwise wrap when
        // added to the base. The upper limit is the first node number past the mesh's slabs.
        if (rel1 < 0 || rel2 < 0 || (s_numNudosCont[0] != NULL && (t >= s_numNudosCont[0][s_numDeLosas + 1] ||
                                                                   o >= s_numNudosCont[0][s_numDeLosas + 1])))
            mal("un extremo no es un nudo de las losas de la malla");
        lc_lee_nudo(t, n1);
        lc_lee_nudo(o, n2);
        double a1x = n1->dx, a1y = n1->dy, a2x = n2->dx, a2y = n2->dy;
        if (cambiar == 'S') {
            const double d1x = r.f64(), d1y = r.f64(), d2x = r.f64(), d2y = r.f64();
            // The record repeats the nodes' offsets, and they must match exactly, with no
            // tolerance; a difference means that the file and the node records do not belong
            // together.
            if (!(d1x == n1->dx && d1y == n1->dy)) mal("dx1 == pNodo1->dx && dy1 == pNodo1->dy");
            if (!(d2x == n2->dx && d2y == n2->dy)) mal("dx2 == pNodo2->dx && dy2 == pNodo2->dy");
            a1x = r.f64(), a1y = r.f64(), a2x = r.f64(), a2y = r.f64();
        }
        // the building points and the bar's ends
        const double P1x = n1->x - n1->dx, P1y = n1->y - n1->dy, P2x = n2->x - n2->dx, P2y = n2->y - n2->dy;
        // The adjusted offset replaces the node's own: a node at x 5.20 with dx 0.20 stands for
        // the building point 5.00, and an adjusted offset of 0.10 puts the bar's end at 5.10.
        const double E1x = P1x + a1x, E1y = P1y + a1y, E2x = P2x + a2x, E2y = P2y + a2y;
        // Ends that coincide have no direction of their own, so the grid's stays, the length is 0,
        // and just a recorded length of 0.001 is then accepted.
        double lbarra = 0, cbarra = c, sbarra = s;
        if (E1x != E2x || E1y != E2y) mt_parametros_segmento(E1x, E1y, E2x, E2y, &lbarra, &cbarra, &sbarra, MODULO_FUENTE, __LINE__);
        // Direction error times length is roughly the sideways shift at the far end, so a long bar
        // is held to a tighter angle. Written as a negated comparison, the test also refuses a
        // NaN.
        if (!(fabs(c - cbarra) * lbarra < 0.0000001)) mal("fabs(c - cbarra) * lbarra < 0.0000001");
        if (!(fabs(s - sbarra) * lbarra < 0.0000001)) mal("fabs(s - sbarra) * lbarra < 0.0000001");
        if (!(fabs(Lr - lbarra) < 0.0001 || (Lr == 0.001 && lbarra <= 0.001)))
            mal("fabs(L - lbarra) < 0.0001, o L == 0.001 con los extremos a menos de 0.001");
        c = cbarra, s = sbarra;
        // local nodes
        auto local = [&](const lc_nudo_t *n) -> uint32_t {
            // With 6 connected nodes, the first of them is 1, the floor part is 7 and interior
            // group 2 is 9.
            if (n->numeroGrado != 0) {
                if (n->numeroGrado > nudosretal->nudosdesconex) mal("pNodo->numeroGrado <= nudosretal->nudosdesconex");
                return (uint32_t)nudosretal->nudosconex + n->numeroGrado + 1;
            }
            if (!(n->nudoGeneral > 0)) mal("pNodo->nudoGeneral > 0");
            uint16_t i = 0;
            while (i < nudosretal->nudosconex && nudosretal->nudosconectados[i] != n->nudoGeneral) i++;
            if (i >= nudosretal->nudosconex) mal("i < nudosretal->nudosconex: el nudo general no es del retal");
            return (uint32_t)i + 1;
        };
        const uint32_t l1 = local(n1), l2 = local(n2);
        if (lc_dxf_depuracion_abierta()) {   // the mesh's debug drawing: the bar, its offsets, its ends' numbers
            char capa[32], texto[64];
            snprintf(capa, sizeof capa, "BA%03d%03d", (int)L, (int)M);
            lc_dxf_linea(capa, E1x, E1y, E2x, E2y);
            if (a1x != 0 || a1y != 0) lc_dxf_linea("DELTAS", P1x, P1y, E1x, E1y);
            if (a2x != 0 || a2y != 0) lc_dxf_linea("DELTAS", P2x, P2y, E2x, E2y);
            const lc_nudo_t *extremo[2] = {n1, n2};
            const uint32_t nudo[2] = {t, o}, locales[2] = {l1, l2};
            for (int k = 0; k < 2; k++) {
                // The labels go at the quarter points: on a bar from x 0 to 4 they stand at 1 and
                // 3, apart from each other and from those of the bars that meet at its ends.
                const double f = k == 0 ? 0.75 : 0.25;
                const lc_nudo_t *n = extremo[k];
                if (n->numeroGrado != 0) {
                    snprintf(capa, sizeof capa, "IN%03d%03d", (int)L, (int)M);
                    snprintf(texto, sizeof texto, "%u(%u)", (unsigned)locales[k], (unsigned)(nudo[k] - base));
                } else {
                    snprintf(capa, sizeof capa, "CO%03d%03d", (int)L, (int)M);
                    snprintf(texto, sizeof texto, "%u(%u)(%d)", (unsigned)locales[k], (unsigned)(nudo[k] - base), (int)n->nudoGeneral);
                }
                lc_dxf_texto(capa, f * E1x + (1 - f) * E2x, f * E1y + (1 - f) * E2y, 0.01, 0, texto);
            }
        }
        // the nodal loads
        for (uint16_t h = 0; h < H; h++) {
            double *f = &Cargas[(size_t)9 * h];
            // With L = 2.7, T1 = 27 and the other loads 0, the ends take 20 and 7, which add up to
            // 27, and the moments are m1 = 10.8 and m2 = 5.4.
            f[0] = 20. / 27. * T1[h] + O[h] + 7. / 27. * T2[h];
            f[3] = 7. / 27. * T1[h] + E[h] + 20. / 27. * T2[h];
            const double m1 = Lr * (4. * T1[h] + 2. * T2[h]) / 27., m2 = Lr * (2. * T1[h] + 4. * T2[h]) / 27.;
            f[1] = m1 * s, f[2] = -m1 * c, f[4] = -m2 * s, f[5] = m2 * c;
            f[6] = f[7] = f[8] = 0.;
        }
        // the loose bars received at either end
        for (int extremo = 0; extremo < 2; extremo++) {
            const uint32_t nudo = extremo == 0 ? t : o;
            const lc_nudo_t *n = extremo == 0 ? n1 : n2;
            for (int k = 0; k < nsueltas; k++) {
                lc_barra_suelta_t *b = &s_tablaBarrasSueltas[k];
                for (int lado = 0; lado < 2; lado++) {
                    // A pointer into the table, so that the receiver can be marked as spent. Where
                    // several bars share a node, the first one to arrive takes the loose load, and
                    // reading the patch again without refilling the table would leave it out.
                    uint32_t *receptor = lado == 0 ? &b->nudoReceptor1 : &b->nudoReceptor2;
                    if (*receptor != nudo) continue;
                    lc_lee_nudo(lado == 0 ? b->nudo1 : b->nudo2, q);
                    for (uint16_t h = 0; h < H; h++) {
                        double *f = &Cargas[(size_t)9 * h + 3 * extremo];
                        // A load P of 10 at a point 0.5 further along x gives -10 to the force and
                        // +5 to the third component.
                        const double P = q->carga[h];
                        f[0] -= P;
                        f[1] -= (q->y - n->y) * P;
                        f[2] += (q->x - n->x) * P;
                    }
                    *receptor = 0xFFFFFFFFu;
                }
            }
        }
        // the moments of the vertical forces about the building nodes
        for (uint16_t h = 0; h < H; h++) {
            // Comes after the loose bars because it needs the final vertical forces: with f[0] =
            // 20 and dx 0.1, f[2] drops by 2.
            double *f = &Cargas[(size_t)9 * h];
            f[1] += f[0] * n1->dy, f[2] -= f[0] * n1->dx;
            f[4] += f[3] * n2->dy, f[5] -= f[3] * n2->dx;
        }
        double permanencia = 0.;
        if (s_DatosLosa != NULL) permanencia = s_DatosLosa[lc_indice_losa_de_barra(t, o)].permanencia;
        lc_graba_barra_sst(l1, l2, (uint32_t)nudosretal->nudosconex + 1, P1x, P1y, a1x, a1y, P2x, P2y, a2x, a2y,
                           desnivel - canto / 2., ancho, canto, balasto, Ef, coefRigidez, emp1, emp2, O.data(), E.data(),
                           T1.data(), T2.data(), Cargas.data(), tipos, permanencia);
        escritas++;
    }
    lc_libera_buffer_nudo(n1);
    lc_libera_buffer_nudo(n2);
    lc_libera_buffer_nudo(q);
    return escritas;
}
