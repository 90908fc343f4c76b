// errvig.cpp - beam error kinds and their severities.
#define MODULO_FUENTE "errvig (ENTPIL2)"

#include "errvig.h"

#include <climits>
#include <cstring>

#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Default table: runs of kinds with one severity; C5 marks the severity
// that is slight for code 5 and serious otherwise.
#define C5 (-1)

namespace {

// One run of kinds that share a severity. The slots of tipos past num are zero, which is itself a
// storable kind, so num and not a terminator must end the walk over a run.
struct tramo_t {
    signed char tipos[16];
    int num;
    int32_t gravedad;
};

// The order of the runs is the order of the default list, because errvig_asigna appends each new
// kind at the end: positions 0 to 5 hold kinds 3, 4, 5, 6, 7 and 12. No kind may be repeated here,
// as a second mention would change the severity already set and add no entry.
const tramo_t TABLA[] = {
    {{3, 4}, 2, 2},
    {{5, 6}, 2, C5},
    {{7, 12, 13, 8, 9, 40}, 6, 2},
    {{10, 11, 14, 15, 16, 18}, 6, C5},
    {{19, 17, 20, 21, 22, 23, 24, 25, 26}, 9, 2},
    {{27, 28, 30}, 3, C5},
    {{29}, 1, 0},
    {{31, 32, 33, 34, 36}, 5, 2},
    {{35, 37, 38, 39}, 4, C5},
    {{41, 42, 43}, 3, 2},
    {{44}, 1, C5},
    {{46, 48, 49, 50, 51}, 5, 2},
    {{52, 53}, 2, 0},
    {{54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68}, 15, 2},
};

// Catalog texts of each kind: main text for variant 0 and 1 and, for the
// two-part texts, the text put into it for each variant (0: none).
struct texto_t {
    // Both arrays are indexed by the variant reduced to 0 or 1.
    uint16_t principal[2];
    uint16_t parte[2];
};

// T1 gives both variants one text, T2 gives them one format with a different inserted text, and TV
// gives them different texts with nothing inserted.
#define T1(a) {{a, a}, {0, 0}}
#define T2(a, p0, p1) {{a, a}, {p0, p1}}
#define TV(a0, a1) {{a0, a1}, {0, 0}}

// The index is the kind itself, so the zero entries for 0 and 45 hold places and may not be
// removed. Kind 7 in variant 1, for example, takes text 420 with text 344 put into it.
const texto_t TEXTOS[69] = {
    {{0, 0}, {0, 0}},
    T1(416), T1(417), T1(418), T1(419), T1(423), T1(424), T2(420, 343, 344), T1(425), T1(426),
    T1(427), TV(428, 430), T2(421, 343, 344), T2(422, 344, 343), T1(433), T2(434, 343, 344),
    TV(435, 433), T1(436), TV(437, 1548), TV(438, 1549), T2(439, 343, 344), T2(440, 343, 344),
    T2(441, 344, 343), T1(442), T1(443), T1(444), T1(445), T2(429, 343, 344), TV(430, 428),
    T2(431, 344, 343), T2(432, 344, 343), T1(446), T1(447), T1(448), T1(449),
    T2(450, 343, 344), T1(200), T2(201, 344, 343), T2(202, 343, 344), T2(225, 343, 344),
    T1(227), T1(228), T1(331), T1(332), T1(333), {{0, 0}, {0, 0}}, T1(416), T1(226), T1(735),
    T1(736), T1(737), T1(738), T1(1215), T1(1216), T1(1236), T1(1242), T1(1244), T1(1245),
    T1(1296), T1(1297), T1(1298), T1(1396), T1(1410), T1(1421), T1(1531), T1(1532), T1(1533),
    T1(1534), T1(1546),
};

// Returns the position of the kind in insertion order, or -1 when it is not listed. The search is
// linear because the list is not sorted by kind.
int buscar(int indError, const errvigas_t *e)
{
    for (uint16_t i = 0; i < e->numErrores; i++)
        if (e->error[i].indError == indError)
            return i;
    return -1;
}

}   // namespace

errvigas_t *errvig_crea_defecto(void)
{
    // The zeroed record is a valid empty list, count 0 and array NULL, from which the first
    // mem_realloc in errvig_asigna starts.
    errvigas_t *e = (errvigas_t *)mem_calloc(1, sizeof(errvigas_t));
    // The design code is looked at once, here. A list already built keeps its severities if the
    // setting changes later.
    const int32_t c5 = Internacional.norma == 5 ? ERRVIGA_LEVE : ERRVIGA_GRAVE;
    for (const tramo_t &t : TABLA)
        for (int k = 0; k < t.num; k++)
            errvig_asigna(t.tipos[k], t.gravedad == C5 ? c5 : t.gravedad, e);
    return e;
}

void errvig_libera(errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    if (errvigas == NULL)
        return;
    ASERTO((errvigas->numErrores == 0) == (errvigas->error == NULL));
    if (errvigas->error != NULL)
        mem_free(errvigas->error);
    mem_free(errvigas);
}

uint16_t errvig_numero_errores(const errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    return errvigas != NULL ? errvigas->numErrores : 0;
}

// Gives 0 for a position outside the list. errvig_asigna also accepts kind 0, so a loop should be
// bounded by errvig_numero_errores and not by this result.
int errvig_indError_pos(uint16_t pos, const errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    if (errvigas == NULL)
        return 0;
    ASERTO(pos < errvigas->numErrores);
    return pos < errvigas->numErrores ? errvigas->error[pos].indError : 0;
}

// The fallback is the severity errvig_tipo_error gives an unlisted kind, so a bad position cannot
// make an error look slighter.
int32_t errvig_tipoError_pos(uint16_t pos, const errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    if (errvigas == NULL)
        return ERRVIGA_GRAVE;
    ASERTO(pos < errvigas->numErrores);
    return pos < errvigas->numErrores ? errvigas->error[pos].tipoError : ERRVIGA_GRAVE;
}

void errvig_asigna(int indError, int32_t tipoError, errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    ASERTO(indError >= 0 && indError <= CHAR_MAX);
    ASERTO(tipoError >= ERRVIGA_NO && tipoError <= ERRVIGA_GRAVE);
    // The upper limit is that of the signed byte that stores the kind; a larger value would be cut
    // and stored as another kind.
    if (errvigas == NULL || indError < 0 || indError > CHAR_MAX)
        return;
    const int i = buscar(indError, errvigas);
    if (i >= 0) {
        errvigas->error[i].tipoError = tipoError;
        return;
    }
    ASERTO(errvigas->numErrores < UINT16_MAX);
    if (errvigas->numErrores == UINT16_MAX)
        return;
    // The array grows by one entry and may move, so a pointer into error does not outlive a call
    // that appends.
    errvigas->error = (errviga_t *)mem_realloc(errvigas->error,
                                               (errvigas->numErrores + 1) * sizeof(errviga_t));
    errvigas->error[errvigas->numErrores].tipoError = tipoError;
    errvigas->error[errvigas->numErrores].indError = (signed char)indError;
    // The count goes up once the new entry is filled in.
    errvigas->numErrores++;
}

int32_t errvig_tipo_error(int indError, const errvigas_t *errvigas)
{
    ASERTO_PUNTERO(errvigas);
    if (errvigas == NULL)
        return ERRVIGA_GRAVE;
    const int i = buscar(indError, errvigas);
    return i >= 0 ? errvigas->error[i].tipoError : ERRVIGA_GRAVE;
}

char *errvig_texto(int indError, int variante)
{
    if (indError < 1 || indError > 68) {
        ERROR_INTERNO();
        return NULL;
    }
    if (indError == 45)
        return NULL;
    const int v = variante ? 1 : 0;
    const texto_t &t = TEXTOS[indError];
    const char *principal = msg_texto(ERRVIG_CATALOGO, t.principal[v]);
    if (t.parte[v] == 0)
        return cad_duplica(principal);
    // The main text is a format with one %s for the second text; any other
    // conversion in it is printed as it stands.
    const char *parte = msg_texto(ERRVIG_CATALOGO, t.parte[v]);
    const char *marca = strstr(principal, "%s");
    if (marca == NULL)
        return cad_duplica(principal);
    // The two characters of the marker are dropped and the last copy takes the terminator along.
    // With "Viga %s x" and a four-letter part, n1 is 5, n2 is 4 and n3 is 2, so 12 bytes are
    // allocated for 11 characters.
    const size_t n1 = (size_t)(marca - principal), n2 = strlen(parte), n3 = strlen(marca + 2);
    char *r = (char *)mem_malloc(n1 + n2 + n3 + 1);
    memcpy(r, principal, n1);
    memcpy(r + n1, parte, n2);
    memcpy(r + n1 + n2, marca + 2, n3 + 1);
    return r;
}
