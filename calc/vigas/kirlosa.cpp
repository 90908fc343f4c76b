// Reads from binary files the data of beam pieces lying in slabs and turns the displacements of a
// bar's two ends into shear, moment and torsion at its sections. kir_lee_nudbarra gives each group
// its first bar node, and kir_lee_piezas_losa needs that list to place pieces whose ends are bar
// nodes, stored with negative numbers. kir_esfuerzos_barra_losa fetches both ends through
// kir_lee_barrlosa and hands them to kir_secciones_losa, which does the mechanics without touching
// a file. kir_lee_desplazamientos_nudo reads three displacements by degree of freedom from a
// separate file. Results are laid out hypothesis by hypothesis throughout.
#define MODULO_FUENTE "kirlosa (KIRVO)"

#include "kirlosa.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "buffers.h"
#include "frestric.h"
#include "frlocel.h"
#include "frtipos.h"
#include "veassert.h"
#include "velkio.h"

/* ---------------------------------------------------------------- the pieces and their groups */

BOOL kir_lee_nudbarra(const char *ruta, std::vector<kir_grupo_losa_t> *grupos)
{
    // The list is emptied first and again on overflow, so a failed call leaves no groups behind.
    grupos->clear();
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero de nudos de barra de los grupos %s", FALSO, ruta);
        return FALSO;
    }
    lc_fseek64(f, 0, SEEK_END);
    const int64_t tam = lc_ftell64(f);
    lc_fseek64(f, 0, SEEK_SET);
    // The header takes 8 bytes and a group 10, with a 16-bit count, so no valid file is larger
    // than this. Any other size leaves the buffer empty, which the test below rejects before a
    // large allocation is tried.
    std::vector<uint8_t> b(tam > 0 && tam <= 8 + 10 * 65535 ? (size_t)tam : 0u);
    const bool leido = !b.empty() && fread(b.data(), 1, b.size(), f) == b.size();
    lc_fclose(f);
    auto u16 = [&](size_t i) { return (uint16_t)(b[i] | b[i + 1] << 8); };
    // The order matters: u16 does not check its index, so the length must be known to reach 8
    // before bytes 4 to 7 are read. The size must then match the group count exactly, which makes
    // the group reads below stay inside the buffer.
    if (!leido || b.size() < 8 || memcmp(b.data(), "NBGR", 4) != 0 || u16(4) != 1 ||
        b.size() != 8u + 10u * u16(6)) {
        aviso_interno("%s (%lld bytes) no es un fichero de nudos de barra de los grupos", FALSO, ruta, (long long)tam);
        return FALSO;
    }
    int64_t primero = 0;
    for (uint16_t g = 0; g < u16(6); g++) {
        const size_t i = 8u + 10u * g;
        auto u32 = [&](size_t j) {
            return (uint32_t)b[j] | (uint32_t)b[j + 1] << 8 | (uint32_t)b[j + 2] << 16 | (uint32_t)b[j + 3] << 24;
        };
        kir_grupo_losa_t x{};
        x.NB = u32(i);
        x.plantas = u16(i + 4);
        x.paso = u32(i + 6);
        x.primero = primero;
        // Bar nodes are numbered on through all storeys of a group before the next group begins. A
        // first group with NB 10 and 3 storeys takes nodes 1 to 30, and the second gets primero =
        // 30.
        primero += (int64_t)x.NB * x.plantas;
        // A bar node has three degrees of freedom, so its number times 3 must still fit in 32
        // bits.
        if (primero > INT32_MAX / 3) {
            aviso_interno("%s: los nudos de barra del grupo %u pasan de %ld", FALSO, ruta, (unsigned)g,
                          (long)(INT32_MAX / 3));
            grupos->clear();
            return FALSO;
        }
        grupos->push_back(x);
    }
    return CIERTO;
}

// The group whose bar nodes a storey hold bar node b, -1 none.
static int32_t grupo_de(const std::vector<kir_grupo_losa_t> &grupos, int64_t b)
{
    // Only the NB nodes right after primero match. With NB 10, 3 storeys and primero 0, nodes 1 to
    // 10 give the group, while 11 to 30, those of the further storeys, match none.
    for (size_t g = 0; g < grupos.size(); g++)
        if (b > grupos[g].primero && b <= grupos[g].primero + grupos[g].NB) return (int32_t)g;
    return -1;
}

BOOL kir_lee_piezas_losa(const char *ruta, const fr_opciones_lectura_t *op, const std::vector<kir_grupo_losa_t> &grupos,
                         std::vector<kir_pieza_losa_t> *piezas)
{
    piezas->clear();
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero de piezas de vigas en losas %s", FALSO, ruta);
        return FALSO;
    }
    lc_fseek64(f, 0, SEEK_END);
    const int64_t tam = lc_ftell64(f);
    // A copy, so the caller's options stay as they were. Loads are asked for because the loop
    // below sums them into p.q.
    fr_opciones_lectura_t o = *op;
    o.guarda_cargas = CIERTO;
    o.front_lim = NULL, o.descripciones = NULL;
    fr_buffer_t buf;
    fr_buffer_inicia(&buf);
    fr_buffer_crea(&buf, FR_TAM_REGISTRO_MAX, 'L');
    BOOL bien = CIERTO;
    std::string motivo;
    for (int64_t pos = 0; pos < tam && bien;) {
        // Records follow one another without a length in front, so a full window is read at each
        // one and the decoder tells where it ends. The next pass seeks back to that point.
        const int32_t n = (int32_t)(tam - pos < FR_TAM_REGISTRO_MAX ? tam - pos : FR_TAM_REGISTRO_MAX);
        lc_fseek64(f, pos, SEEK_SET);
        if (fread(buf.buf_lect, 1, (size_t)n, f) != (size_t)n) {
            motivo = "no se puede leer", bien = FALSO;
            break;
        }
        buf.bytes_leidos = n;
        buf.posicion_lect = 0;
        datos_elem_t de{};
        fr_inicia_datos_elem(&de);
        fr_pon_elemento_actual((int64_t)piezas->size());
        vars_locel_t *vars = fr_lee_elemento(&buf, &o, &de);
        fr_pon_elemento_actual(-1);
        const bahorzinc_t *r = (const bahorzinc_t *)de.registro;
        // Besides the type, this makes sure the record holds the 2-byte count and nine 4-byte
        // values that gdl reads straight from the buffer. It also guarantees that pos moves on by
        // at least 38 bytes, so the loop ends.
        if (de.tipo != FR_CODIGO_TIPO(FR_BAHORZINC) || r == NULL || vars == NULL || vars->nevab != 9 ||
            vars->locel == NULL || buf.posicion_lect < 2 + 4 * 9 || buf.posicion_lect > n) {
            motivo = "no es una barra horizontal", bien = FALSO;
        } else {
            kir_pieza_losa_t p{};
            p.inicio = pos;
            // the DOFs as stored (the decoder's location vector does not keep
            // the bar nodes' sign): u16 nevab, then nevab i32
            const uint8_t *c = (const uint8_t *)buf.buf_lect;
            auto gdl = [&](int k) {
                const uint8_t *x = c + 2 + 4 * k;
                return (int32_t)((uint32_t)x[0] | (uint32_t)x[1] << 8 | (uint32_t)x[2] << 16 | (uint32_t)x[3] << 24);
            };
            // The third degree of freedom of each end is three times its node number, sign
            // included: 21 is node 7 and -21 is bar node 7. Zero or a value not divisible by 3
            // therefore names no node.
            const int32_t e[2] = {gdl(2), gdl(5)};
            for (int k = 0; k < 6; k++) p.gdl[k] = gdl(k);
            int32_t nudo[2] = {0, 0};
            for (int k = 0; k < 2; k++) {
                if (e[k] == 0 || e[k] % 3 != 0) motivo = "un extremo sin nudo", bien = FALSO;
                nudo[k] = e[k] / 3;
            }
            p.org = nudo[0], p.ext = nudo[1];
            p.grupo = -1;
            // Only ends with a negative number are looked up. A piece may join an ordinary node to
            // a bar node; with two ordinary nodes grupo stays -1.
            for (int k = 0; k < 2 && bien; k++) {
                if (nudo[k] > 0) continue;
                const int32_t g = grupo_de(grupos, -(int64_t)nudo[k]);
                if (g < 0) motivo = "un nudo de barra de ning\xA3n grupo", bien = FALSO;
                else if (p.grupo >= 0 && p.grupo != g) motivo = "sus nudos de barra son de dos grupos", bien = FALSO;
                else p.grupo = g;
            }
            if (bien && p.grupo >= 0 && de.flag_esf[1] != grupos[(size_t)p.grupo].plantas)
                motivo = "no tiene las plantas de su grupo", bien = FALSO;
            p.usos = de.flag_esf[1];
            p.barra = *r;
            // The copy outlives the decoded element, which is released below, so its pointer is
            // not carried along.
            p.barra.seccion = NULL;
            p.q.assign(op->numhip, 0.);
            for (uint16_t c = 0; c < de.num_cargas && de.datosCargas != NULL; c++) {
                const fr_carga_t &k = de.datosCargas[c];
                // Loads of this code on one hypothesis add up: 3 and 2 on hypothesis 1 give q[1] =
                // 5. Any other load, or one whose hypothesis is out of range, is only counted.
                if (k.codigo == 0x101 && k.hip < op->numhip) p.q[k.hip] += k.valores[0];
                else p.otrasCargas++;
            }
            if (bien) piezas->push_back(p);
            pos += buf.posicion_lect;
        }
        // Done for accepted and rejected records alike, and only after everything needed has been
        // copied into p.
        fr_libera_datos_elem(vars, &de);
        if (!bien) aviso_interno("%s, registro del byte %lld: %s", FALSO, ruta, (long long)pos, motivo.c_str());
    }
    fr_buffer_libera(&buf);
    lc_fclose(f);
    // A list cut short is not handed out: either all the pieces are returned or none.
    if (!bien) piezas->clear();
    return bien;
}

// Degrees of freedom count from 1, and all three are checked before the file is opened, so the
// negative ones of bar nodes are refused here. If a read fails midway, valores may already be
// partly filled.
BOOL kir_lee_desplazamientos_nudo(const char *ruta, uint16_t numHip, uint32_t numVar, const int32_t *gdl,
                                  double *valores)
{
    for (int k = 0; k < 3; k++)
        if (gdl[k] < 1 || (uint32_t)gdl[k] > numVar) {
            aviso_interno("%s: el grado %ld no est\xA0 entre sus %lu", FALSO, ruta, (long)gdl[k], (unsigned long)numVar);
            return FALSO;
        }
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero de desplazamientos %s", FALSO, ruta);
        return FALSO;
    }
    lc_fseek64(f, 0, SEEK_END);
    const int64_t tam = lc_ftell64(f), esperado = (int64_t)numHip * numVar * 8;
    // The file has no header to check, so its exact size is the only sign that it was laid out
    // with this numVar; with another one the offsets below would hit other degrees.
    if (tam != esperado) {
        aviso_interno("%s tiene %lld bytes y el c\xA0lculo pide %u hip\xA2tesis de %lu grados (%lld bytes)", FALSO, ruta,
                      (long long)tam, (unsigned)numHip, (unsigned long)numVar, (long long)esperado);
        lc_fclose(f);
        return FALSO;
    }
    BOOL bien = CIERTO;
    for (uint16_t h = 0; h < numHip && bien; h++)
        for (int k = 0; k < 3 && bien; k++) {
            // With numVar 100, hypothesis 2 and degree 5 the value lies at (200 + 5 - 1) x 8 =
            // byte 1632. The product is 64-bit so that large files can be reached.
            lc_fseek64(f, ((int64_t)h * numVar + gdl[k] - 1) * 8, SEEK_SET);
            if (fread(&valores[(size_t)h * 3 + k], 8, 1, f) != 1) bien = FALSO;
        }
    lc_fclose(f);
    if (!bien) aviso_interno("No se puede leer %s", FALSO, ruta);
    return bien;
}

/* ---------------------------------------------------------------- BARRLOSA.RES */

BOOL kir_lee_barrlosa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, int32_t planta, int32_t nudo,
                      double *valores)
{
    // Storeys count from 0 and nodes from 1. With NB 10, storey 2 and node 4 the node is number
    // 24, whose three values end at 72, so S must be at least 72.
    if (nudo < 1 || NB < 0 || planta < 0 || S <= 0 || (int64_t)(NB * (int64_t)planta + nudo) * 3 > S) {
        aviso_interno("%s: el nudo de barra %ld de la planta %ld no cabe en sus %ld valores", FALSO, ruta, (long)nudo,
                      (long)planta, (long)S);
        return FALSO;
    }
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        aviso_interno("No existe el fichero de desplazamientos de las barras en losas %s", FALSO, ruta);
        return FALSO;
    }
    lc_fseek64(f, 0, SEEK_END);
    const int64_t tam = lc_ftell64(f), esperado = (int64_t)numHip * S * 8;
    if (tam != esperado) {   // cut short, or laid with another S than the calculation's
        aviso_interno("%s tiene %lld bytes y el c\xA0lculo pide %u hip\xA2tesis de %ld valores (%lld bytes)", FALSO,
                      ruta, (long long)tam, (unsigned)numHip, (long)S, (long long)esperado);
        lc_fclose(f);
        return FALSO;
    }
    for (uint16_t h = 0; h < numHip; h++) {
        // Continuing with node 24, for S = 90 and hypothesis 1 the position is (90 + 23 x 3) x 8 =
        // 1272.
        const int64_t pos = ((int64_t)h * S + ((int64_t)NB * planta + nudo - 1) * 3) * 8;
        // Read into a local first, so a short read never leaves half a node in valores; earlier
        // hypotheses stay written.
        double v[3] = {0., 0., 0.};
        lc_fseek64(f, pos, SEEK_SET);
        if (fread(v, 8, 3, f) != 3) {
            aviso_interno("No se puede leer %s", FALSO, ruta);
            lc_fclose(f);
            return FALSO;
        }
        memcpy(&valores[(size_t)h * 3], v, sizeof v);
    }
    lc_fclose(f);
    return CIERTO;
}

// Gets the forces at the first end from the bar's stiffness and the end displacements, then
// carries them along the bar by equilibrium with the uniform load. dx and dy must be the cosines
// of a unit direction, or the rotations come out scaled.
void kir_secciones_losa(const kir_barra_losa_t *b, uint16_t numHip, const double *org, const double *ext,
                        const double *q, double *secc)
{
    const double L = b->longitud;
    ASERTO(L > 0.);
    // Written as a negation so that a NaN length is caught too; secc is then left untouched.
    if (!(L > 0.)) return;
    // Ratio of bending to shear stiffness. Without a shear area or shear modulus it is 0, and the
    // coefficients below become the usual 12, 6, 4 and 2 of a beam without shear deformation.
    const double phi = b->As > 0. && b->G > 0. ? 12. * b->E * b->I / (b->G * b->As * L * L) : 0.;
    const double c = b->E * b->I / ((1. + phi) * L * L * L);
    for (uint16_t h = 0; h < numHip; h++) {
        const double *a = &org[(size_t)h * 3], *e = &ext[(size_t)h * 3];
        // Splits the two rotations of an end into bending, r, and twist, t, about the bar. For a
        // bar along x (dx 1, dy 0), r1 = -a[2] and t1 = a[1].
        const double w1 = a[0], r1 = b->dy * a[1] - b->dx * a[2], t1 = b->dx * a[1] + b->dy * a[2];
        const double w2 = e[0], r2 = b->dy * e[1] - b->dx * e[2], t2 = b->dx * e[1] + b->dy * e[2];
        // A rigid movement must give no force: with r1 = r2 = r and w2 = w1 + r L the terms cancel
        // here and in M1, whatever phi is. This is a quick check on the signs after any change.
        const double F1 = c * (12. * w1 + 6. * L * r1 - 12. * w2 + 6. * L * r2);
        const double M1 = c * (6. * L * w1 + (4. + phi) * L * L * r1 - 6. * L * w2 + (2. - phi) * L * L * r2);
        const double T = b->G * b->J * (t2 - t1) / L;
        const double qh = q != NULL ? q[h] : 0.;
        for (int i = 0; i < KIR_SECCIONES; i++) {
            const double x = L * i / (KIR_SECCIONES - 1);
            double *s = &secc[((size_t)h * KIR_SECCIONES + i) * KIR_ESF_SECCION];
            // The load terms are those of a bar fixed at both ends. With no displacements, L = 6
            // and q = 10, the shear runs from 30 to -30 and the moment is -30 at the ends and 45 -
            // 30 = 15 at section 7. The moment's slope equals the shear, so the two formulas must
            // change together.
            s[0] = F1 + qh * (L / 2. - x);
            s[1] = -M1 + F1 * x + qh * x * (L - x) / 2. - qh * L * L / 12.;
            s[2] = T;
        }
    }
}

BOOL kir_esfuerzos_barra_losa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, const kir_barra_losa_t *b,
                              const double *q, double *secc)
{
    // Both ends are read into blocks of their own, so secc is not touched unless both reads
    // succeed.
    std::vector<double> o((size_t)numHip * 3), e((size_t)numHip * 3);
    if (!kir_lee_barrlosa(ruta, numHip, S, NB, b->planta, b->nudoOrg, o.data()) ||
        !kir_lee_barrlosa(ruta, numHip, S, NB, b->planta, b->nudoExt, e.data()))
        return FALSO;
    kir_secciones_losa(b, numHip, o.data(), e.data(), q, secc);
    return CIERTO;
}
