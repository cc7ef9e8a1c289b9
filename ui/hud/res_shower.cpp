/*
 * Shows a currency count and animates its changes. FlyRes sends images to the icon, pops the
 * change text and starts a coroutine that raises the count in time with the arrivals, ending on
 * the exact final number. RefreshRes is the common path by which the number is written, and it
 * tells the listener. Init has to run first, because it supplies the camera for the projection and
 * the resting place of the change text.
 */
#include "ui/hud/res_shower.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"

namespace ui {

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::vec2 kNotEnoughHome{32, 0};
}  // namespace

void ResShower::Init(engine::Camera* pMainCam, engine::Camera* pUICam) {
    mainCamera_ = pMainCam;
    uiCamera_ = pUICam;
    if (engine::Text* change = mTxtCurrencyChange.get()) {
        // PopResChange moves this text, so its resting position is recorded here, and later pops
        // start from it.
        if (auto* rect = change->rectTransform()) changeTextHome_ = rect->anchoredPosition();
    }
}

void ResShower::RefreshRes(int pCount) {
    // Stored before the text is checked, so AddCoins keeps counting correctly even when the text
    // is missing.
    shownCount_ = pCount;
    engine::Text* text = mTxtCurrency.get();
    if (!text) {
        engine::Log::Error("ResShower on '", name(), "': mTxtCurrency is missing");
    } else {
        text->SetText(mUseShort ? NumForShort(pCount) : std::to_string(pCount));
        if (!mFixLength) {
            if (engine::RectTransform* bg = mRctBg.get())
                bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                              text->preferredWidth() + 124);
            else
                engine::Log::Error("ResShower on '", name(), "': mRctBg is missing");
        }
    }
    if (DelResRefresh) DelResRefresh();
}

void ResShower::AddCoins(int pAddCount) {
    RefreshRes(shownCount_ + pAddCount);
}

// Shortens by cutting, not rounding: 12,345 gives 12.3K, 999,999 gives 999.9K and 1,000,000 gives
// 1M. Negative numbers fall below the thresholds and are written in full.
std::string ResShower::NumForShort(int pNum) {
    struct Magnitude {
        int64_t divisor;
        char suffix;
    };
    static constexpr Magnitude kMagnitudes[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    for (const Magnitude& m : kMagnitudes) {
        // Thousands are shortened from 10,000 up, so 9,999 keeps its digits, while M and B start
        // at their own divisor.
        if (pNum < (m.suffix == 'K' ? 10'000 : m.divisor)) continue;
        float x = static_cast<float>(pNum) / static_cast<float>(m.divisor);
        float k = std::trunc(x);
        char buf[32];
        // A fraction below a tenth is left out: 10,050 becomes 10K rather than 10.0K.
        if (x - k >= 0.1f) {
            // Tenths in whole numbers, so that the shown decimal is never a float's rounding.
            int64_t tenths = pNum / (m.divisor / 10);
            std::snprintf(buf, sizeof buf, "%lld.%lld%c", static_cast<long long>(tenths / 10),
                          static_cast<long long>(tenths % 10), m.suffix);
        } else {
            std::snprintf(buf, sizeof buf, "%d%c", static_cast<int>(k), m.suffix);
        }
        return buf;
    }
    return std::to_string(pNum);
}

void ResShower::FlyRes(engine::vec3 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount) {
    // Shared by overlapping flights: a coroutine still running reads this at its last step, so it
    // lands on the newest final count rather than its own.
    finalCount_ = pFinalCount;
    for (int i = 0; i < pFlyCount; ++i) FlyOneCoin(pWorldPos, static_cast<float>(i) * kFlyStepTime);
    PopResChange(pCoinCount);
    if (pFlyCount <= 0) {
        // No image to step with: the number lands at once.
        RefreshRes(finalCount_);
        return;
    }
    StartCoroutine(SeperatlyAddCoin(kFlyStepTime, pFlyCount, pCoinCount));
}

void ResShower::FlyOneCoin(engine::vec3 pWorldPos, float pDelay) {
    engine::RectTransform* icon = mRctCurrencyIcon.get();
    engine::GameObject* tpl = mTplCurrency.get();
    if (!icon || !tpl) {
        engine::Log::Error("ResShower on '", name(), "': ", !icon ? "mRctCurrencyIcon" : "mTplCurrency",
                           " is missing; no coin flies");
        return;
    }
    engine::vec2 start = GetLocalPosInRect(pWorldPos, *icon, mainCamera_.get(), uiCamera_.get());
    engine::GameObject* coin = engine::Instantiate(*tpl, icon, false);
    if (!coin) return;
    coin->SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(&coin->transform());
    if (!rect) {
        engine::Log::Error("ResShower on '", name(), "': the coin template has no RectTransform");
        engine::Destroy(coin);
        return;
    }
    rect->SetLocalScale(engine::vec3(1));
    // The start point was computed in the icon's rectangle and the coin is the icon's child, so
    // flying to (0, 0) below brings it to the icon.
    rect->SetAnchoredPosition(start);

    engine::Random& random = engine::Random::Global();
    // The coin first hops to a random point up to 150 units to either side and 50 to 120 units
    // below its start.
    engine::vec2 landing = start + engine::vec2(random.Range(-150.0f, 150.0f), random.Range(-120.0f, -50.0f));
    float power = static_cast<float>(random.Range(200, 400));
    engine::Tweens::JumpAnchorPos(*rect, landing, power, 1, 0.5f);
    engine::Ref<engine::GameObject> coinRef(coin);
    engine::Tweens::AnchorPos(*rect, engine::vec2(0, 0), 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetDelay(pDelay + 0.5f)
        .OnComplete([coinRef] {
            // The coin may have been destroyed before the tween completes, so it is looked up
            // through the Ref.
            if (engine::GameObject* c = coinRef.get()) engine::Destroy(c);
        });
}

engine::Coroutine ResShower::SeperatlyAddCoin(float pFlyDelta, int pFlyCount, int pCoinCount) {
    int step = 1;
    // For 50 coins on 20 images the step is 2: nineteen steps add 38, and the last one sets the
    // final count, which absorbs the division's remainder.
    if (pFlyCount < pCoinCount) step = pCoinCount / pFlyCount;
    co_await engine::WaitForSeconds(1.0f);
    for (int i = 0; i < pFlyCount; ++i) {
        if (i == pFlyCount - 1)
            RefreshRes(finalCount_);
        else
            AddCoins(step);
        co_await engine::WaitForSeconds(pFlyDelta);
    }
}

void ResShower::PopResChange(int pChangedNum) {
    engine::Text* text = mTxtCurrencyChange.get();
    engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Error("ResShower on '", name(), "': mTxtCurrencyChange is missing");
        return;
    }
    // A negative number brings its own minus sign, so the prefix is added just for zero and above.
    // Zero takes the reduce colour.
    text->SetText(pChangedNum < 0 ? std::to_string(pChangedNum)
                                  : std::string(kSignPrefix) + std::to_string(pChangedNum));
    engine::Color c = pChangedNum > 0 ? mAddColor : mReduceColor;
    c.a = 0;
    text->SetColor(c);
    rect->SetAnchoredPosition(changeTextHome_);

    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // Tweens from an earlier pop are removed first, or two sequences would drive the same
    // position; the text's fade is treated likewise below.
    tweens.Kill(rect);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::AnchorPosY(*rect, -100, 0.3f).SetEase(engine::Ease::OutBounce))
        .AppendInterval(0.8f)
        .Append(engine::Tweens::AnchorPosY(*rect, 0, 0.3f).SetEase(engine::Ease::InBounce));

    tweens.Kill(text);
    // Uses the same 0.3, 0.8 and 0.3 second stages as the movement, so the text fades in as it
    // drops and fades out as it returns.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Fade(*text, 1, 0.3f))
        .AppendInterval(0.8f)
        .Append(engine::Tweens::Fade(*text, 0, 0.3f));
}

engine::vec2 ResShower::GetLocalPosInRect(engine::vec3 pWorldPos, const engine::RectTransform& pRect,
                                          engine::Camera* pMainCam, engine::Camera* /*pUICam*/) {
    engine::vec2 screen =
        pMainCam ? engine::vec2(pMainCam->WorldToScreenPoint(pWorldPos)) : engine::vec2(pWorldPos);
    engine::vec2 local{0, 0};
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(pRect, screen, local))
        engine::Log::Error("ResShower: the rectangle '", pRect.name(), "' is edge-on to the screen");
    return local;
}

void ResShower::ShowNotEnoughCoin() {
    engine::Text* text = mTxtCurrency.get();
    engine::RectTransform* rect = text ? text->rectTransform() : nullptr;
    if (!rect) {
        engine::Log::Error("ResShower on '", name(), "': mTxtCurrency is missing");
        return;
    }
    text->SetColor(kWhite);
    // Starting from the fixed home keeps repeated calls from shifting the text when one interrupts
    // another's punch.
    rect->SetAnchoredPosition(kNotEnoughHome);
    text->SetColor(kRed);
    engine::TweenManager::Instance().Kill(rect);
    engine::Ref<engine::Text> ref(text);
    engine::Tweens::PunchAnchorPos(*rect, engine::vec2(0, 15), 0.5f, 10, 1).OnComplete([ref] {
        engine::Text* t = ref.get();
        if (!t) return;
        t->SetColor(kWhite);
        if (auto* r = t->rectTransform()) r->SetAnchoredPosition(kNotEnoughHome);
    });
}

void ResShower::PunchIcon(engine::Transform& pRect) {
    // An interrupted punch can leave the icon at an in-between scale, so it is reset to 1 and the
    // next punch does not build on it.
    pRect.SetLocalScale(engine::vec3(1));
    engine::TweenManager::Instance().Kill(&pRect);
    engine::Tweens::PunchScale(pRect, engine::vec3(1.2f), 0.3f, 10, 1);
}

}  // namespace ui
