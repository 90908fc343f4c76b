#define MODULO_FUENTE "kirlosa (KIRVO)"

#include "kirlosa.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "veassert.h"
#include "velkio.h"

BOOL kir_lee_barrlosa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, int32_t planta, int32_t nudo,
                      double *valores)
{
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
        const int64_t pos = ((int64_t)h * S + ((int64_t)NB * planta + nudo - 1) * 3) * 8;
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

void kir_secciones_losa(const kir_barra_losa_t *b, uint16_t numHip, const double *org, const double *ext,
                        const double *q, double *secc)
{
    const double L = b->longitud;
    ASERTO(L > 0.);
    if (!(L > 0.)) return;
    const double phi = b->As > 0. && b->G > 0. ? 12. * b->E * b->I / (b->G * b->As * L * L) : 0.;
    const double c = b->E * b->I / ((1. + phi) * L * L * L);
    for (uint16_t h = 0; h < numHip; h++) {
        const double *a = &org[(size_t)h * 3], *e = &ext[(size_t)h * 3];
        const double w1 = a[0], r1 = b->dy * a[1] - b->dx * a[2], t1 = b->dx * a[1] + b->dy * a[2];
        const double w2 = e[0], r2 = b->dy * e[1] - b->dx * e[2], t2 = b->dx * e[1] + b->dy * e[2];
        const double F1 = c * (12. * w1 + 6. * L * r1 - 12. * w2 + 6. * L * r2);
        const double M1 = c * (6. * L * w1 + (4. + phi) * L * L * r1 - 6. * L * w2 + (2. - phi) * L * L * r2);
        const double T = b->G * b->J * (t2 - t1) / L;
        const double qh = q != NULL ? q[h] : 0.;
        for (int i = 0; i < KIR_SECCIONES; i++) {
            const double x = L * i / (KIR_SECCIONES - 1);
            double *s = &secc[((size_t)h * KIR_SECCIONES + i) * KIR_ESF_SECCION];
            s[0] = F1 + qh * (L / 2. - x);
            s[1] = -M1 + F1 * x + qh * x * (L - x) / 2. - qh * L * L / 12.;
            s[2] = T;
        }
    }
}

BOOL kir_esfuerzos_barra_losa(const char *ruta, uint16_t numHip, int32_t S, int32_t NB, const kir_barra_losa_t *b,
                              const double *q, double *secc)
{
    std::vector<double> o((size_t)numHip * 3), e((size_t)numHip * 3);
    if (!kir_lee_barrlosa(ruta, numHip, S, NB, b->planta, b->nudoOrg, o.data()) ||
        !kir_lee_barrlosa(ruta, numHip, S, NB, b->planta, b->nudoExt, e.data()))
        return FALSO;
    kir_secciones_losa(b, numHip, o.data(), e.data(), q, secc);
    return CIERTO;
}
