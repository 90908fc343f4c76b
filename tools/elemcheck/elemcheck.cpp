// elemcheck: the element records of an element file checked one by one.
//
//   elemcheck [-v VERSION] [-h HYPOTHESES] [-m] FILE
//
// Reads the records of FILE (ELEMENTO.DAT, ELEMENTO.SST or ELEMENTO.PRV) in
// order, as a file of parameter version VERSION (109 by default) with
// HYPOTHESES load hypotheses (1 by default), carrying masses with -m, and
// prints one line an element: its number, its kind, its variables, the rank
// of its stiffness and its three smallest eigenvalues; then one line a load
// hypothesis with the resultant of its load row (the sum of the terms of the
// translations x, y and z, as the kind describes its variables).  A matrix
// with a non-finite term is flagged "NO FINITA" and one with an eigenvalue
// below -1e-9 times its largest "INDEFINIDA".  A packed matrix keeps one
// triangle only, so it is symmetric by its storage: what the check can flag
// against symmetry is a term that is not finite.  The last line counts the
// elements and those flagged; the exit code is 1 when any was flagged, 2
// when the file cannot be read or its arguments are wrong.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frelems.h"
#include "frtipos.h"

namespace {

// The eigenvalues of the symmetric n x n matrix a (row-major, destroyed),
// by cyclic Jacobi rotations.
std::vector<double> autovalores(std::vector<double> a, int n)
{
    for (int barrido = 0; barrido < 100; barrido++) {
        double fuera = 0.0, total = 0.0;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                total += a[(size_t)i * n + j] * a[(size_t)i * n + j];
                if (i != j) fuera += a[(size_t)i * n + j] * a[(size_t)i * n + j];
            }
        if (fuera <= 1e-30 * total || fuera == 0.0) break;
        for (int p = 0; p < n - 1; p++)
            for (int q = p + 1; q < n; q++) {
                const double apq = a[(size_t)p * n + q];
                if (apq == 0.0) continue;
                const double theta = (a[(size_t)q * n + q] - a[(size_t)p * n + p]) / (2.0 * apq);
                const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; k++) {   // columns p and q
                    const double akp = a[(size_t)k * n + p], akq = a[(size_t)k * n + q];
                    a[(size_t)k * n + p] = c * akp - s * akq;
                    a[(size_t)k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; k++) {   // rows p and q
                    const double apk = a[(size_t)p * n + k], aqk = a[(size_t)q * n + k];
                    a[(size_t)p * n + k] = c * apk - s * aqk;
                    a[(size_t)q * n + k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> l((size_t)n);
    for (int i = 0; i < n; i++) l[(size_t)i] = a[(size_t)i * n + i];
    std::sort(l.begin(), l.end());
    return l;
}

const char *nombre_de(uint16_t tipo)
{
    switch (tipo) {
    case FR_ELEM_MATRICES: return "matrices";
    case FR_ELEM_NULO: return "nulo";
    case FR_USO_SST:
    case FR_USO_SST_MOVIDO: return "uso";
    default: break;
    }
    const fr_tipo_elem_t *k = fr_tipo_de_codigo(tipo);
    return k != NULL ? k->nombre : "?";
}

int uso()
{
    fprintf(stderr, "uso: elemcheck [-v VERSION] [-h HIPOTESIS] [-m] FICHERO\n");
    return 2;
}

}   // namespace

int main(int argc, char **argv)
{
    uint16_t version = 109, numhip = 1;
    BOOL masas = FALSO;
    const char *fichero = NULL;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-m") == 0) masas = CIERTO;
        else if ((strcmp(argv[i], "-v") == 0 || strcmp(argv[i], "-h") == 0) && i + 1 < argc) {
            const long v = strtol(argv[i + 1], NULL, 10);
            if (argv[i][1] == 'v' ? v < 100 || v > 109 : v < 1 || v > 1000) return uso();
            (argv[i][1] == 'v' ? version : numhip) = (uint16_t)v;
            i++;
        } else if (argv[i][0] != '-' && fichero == NULL) fichero = argv[i];
        else return uso();
    }
    if (fichero == NULL) return uso();
    FILE *f = fopen(fichero, "rb");
    if (f == NULL) {
        fprintf(stderr, "elemcheck: no se puede abrir %s\n", fichero);
        return 2;
    }
    std::string bytes;
    char trozo[65536];
    size_t leidos;
    while ((leidos = fread(trozo, 1, sizeof trozo, f)) > 0) bytes.append(trozo, leidos);
    fclose(f);

    fr_buffer_t b;
    fr_buffer_inicia(&b);
    fr_buffer_crea(&b, FR_TAM_REGISTRO_MAX, 'L');
    std::vector<double> estif(666), emasa(666), eload((size_t)numhip * 36);
    std::vector<fr_desc_gdl_t> desc(36);
    size_t pos = 0;
    unsigned elementos = 0, senyalados = 0;
    while (pos < bytes.size()) {
        const size_t n = std::min(bytes.size() - pos, (size_t)FR_TAM_REGISTRO_MAX);
        memcpy(b.buf_lect, bytes.data() + pos, n);
        b.bytes_leidos = (int32_t)n;
        b.posicion_lect = 0;
        std::fill(estif.begin(), estif.end(), 0.0);
        std::fill(eload.begin(), eload.end(), 0.0);
        for (fr_desc_gdl_t &d : desc) d = fr_desc_gdl_t{0, -1, -1, 0, 0, 0};
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.estif = estif.data();
        d.emasa = masas ? emasa.data() : NULL;
        d.eload = eload.data();
        fr_opciones_lectura_t op{version, 0x7FFFFFFF, numhip, masas, FALSO, NULL, CIERTO, desc.data(), NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &d);
        if (v == NULL || b.posicion_lect <= 0 || v->nevab > 36) {
            fprintf(stderr, "elemcheck: registro ilegible en el byte %zu de %s\n", pos, fichero);
            if (v != NULL) fr_libera_datos_elem(v, &d);
            fr_buffer_libera(&b);
            return 2;
        }
        const int nv = v->nevab;
        std::vector<double> a((size_t)nv * nv);
        bool finita = true;
        double mayor = 0.0;
        for (int j = 0; j < nv; j++)
            for (int i = 0; i <= j; i++) {
                const double x = estif[(size_t)j * (j + 1) / 2 + i];
                finita = finita && std::isfinite(x);
                a[(size_t)i * nv + j] = a[(size_t)j * nv + i] = x;
            }
        std::vector<double> l;
        if (finita) l = autovalores(a, nv);
        for (double x : l) mayor = std::max(mayor, std::fabs(x));
        int rango = 0;
        for (double x : l) rango += std::fabs(x) > 1e-9 * mayor ? 1 : 0;
        const bool indefinida = finita && !l.empty() && l.front() < -1e-9 * mayor;
        printf("%u %s nevab %d", elementos, nombre_de(d.tipo), nv);
        if (finita) {
            printf(" rango %d menores", rango);
            for (size_t i = 0; i < l.size() && i < 3; i++) printf(" %.6g", std::fabs(l[i]) > 1e-9 * mayor ? l[i] : 0.0);
        }
        if (!finita) printf("  NO FINITA");
        if (indefinida) printf("  INDEFINIDA");
        printf("\n");
        for (uint16_t h = 0; h < numhip; h++) {
            double r[3] = {0, 0, 0};
            for (int i = 0; i < nv; i++)
                if (desc[(size_t)i].tipo >= 1 && desc[(size_t)i].tipo <= 3)
                    r[desc[(size_t)i].tipo - 1] += eload[(size_t)h * nv + i];
            printf("  hip %u resultante %.6g %.6g %.6g\n", h, r[0], r[1], r[2]);
        }
        senyalados += (!finita || indefinida) ? 1 : 0;
        elementos++;
        pos += (size_t)b.posicion_lect;
        fr_libera_datos_elem(v, &d);
    }
    fr_buffer_libera(&b);
    printf("%u elementos, %u marcados\n", elementos, senyalados);
    return senyalados > 0 ? 1 : 0;
}
